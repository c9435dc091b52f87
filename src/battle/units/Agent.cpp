/*
 * Moves, turns, damages and throws one fighting unit, with the states None, Fight and Fly deciding
 * which of these runs. FindHandler maps state method names to the methods here. In Fight,
 * LogicFixedUpdate steers the body towards mTarget in fixed steps while Fight_SuperUpdate turns
 * the unit. OnHitBy lowers the hit points and calls OnDead when they run out; Fly sets a direction
 * and enters the Fly state, whose update moves the transform itself and finishes with ClearData.
 */
#include "battle/units/Agent.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstring>

#include "battle/floor/CameraMgr.h"
#include "battle/floor/Floor.h"
#include "battle/units/AnimationPlayer.h"
#include "battle/units/SmoothDamp.h"
#include "economy/DataMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Pylon {

using Platform::Vector3;

void Agent::Awake() {
    if (!mRigidBody) mRigidBody = GetComponent<Platform::Rigidbody>();
    mTxtHP.reserve(kTxtHPCapacity);  // the longest "{cur}/{max}": hits never grow it
}

// An unlisted name yields an empty handler, so a new state method has no effect through this
// lookup until it gets a line here.
Agent::Handler Agent::FindHandler(std::string_view name) {
    // Each handler captures only `this`, so binding and copying it never allocates.
    if (name == "None_EnterState") return [this] { None_EnterState(); };
    if (name == "None_ExitState") return [this] { None_ExitState(); };
    if (name == "Fight_EnterState") return [this] { Fight_EnterState(); };
    if (name == "Fight_SuperUpdate") return [this] { Fight_SuperUpdate(); };
    if (name == "Fly_EnterState") return [this] { Fly_EnterState(); };
    if (name == "Fly_SuperUpdate") return [this] { Fly_SuperUpdate(); };
    return {};
}

void Agent::OnDead(Agent&, const Platform::Collision&) {}

bool Agent::CanStrike() const {
    // A unit killed in the current fixed step may still strike, so when two units hit each other
    // in one step the order of handling need not decide who lands a blow. Exact equality works
    // because mDiedAt is a copy of the same clock value.
    return IsAlive() || mDiedAt == Platform::Time::FixedNow();
}

void Agent::RefreshUI() {
    mImgHPFill = mMaxHP != 0 ? static_cast<float>(mCurHP) / static_cast<float>(mMaxHP) : 0.f;
    char buf[kTxtHPCapacity];
    // The output is cut at the buffer size and has no terminating zero, hence the assignment from
    // a range.
    auto end = fmt::format_to_n(buf, sizeof buf, "{0}/{1}", mCurHP, mMaxHP).out;
    mTxtHP.assign(buf, end);  // within the kept capacity: no allocation per hit
}

// Returns the hit points really taken, so the returns over a unit's life add up to what it had:
// with 25 left, three hits of 10 return 10, 10 and 5, and hits after death return 0.
int32_t Agent::OnHitBy(Agent& attacker, const Platform::Collision& collision) {
    if (!IsAlive()) return 0;
    if (attacker.mAttack < mCurHP) {
        mCurHP -= attacker.mAttack;
        RefreshUI();
        // The minus sign throws the unit back from its own target, not from the attacker;
        // LogicFixedUpdate then wears this speed down and drives it forward again.
        if (Platform::Rigidbody* body = mRigidBody.Get())
            body->SetVelocity(TargetDir() * (-mAgentHitSpeed * SpeedMul()));
        return attacker.mAttack;
    }
    int32_t taken = mCurHP;
    mCurHP = 0;
    // Hit points, time of death and the bar are settled before OnDead runs, so an override sees a
    // dead unit for which CanStrike still holds in this step.
    mDiedAt = Platform::Time::FixedNow();
    RefreshUI();
    OnDead(attacker, collision);
    return taken;
}

void Agent::Fly(Vector3 hitDir) {
    Vector3 flat(hitDir.x, 0.f, hitDir.z);
    float len = flat.Length();
    Vector3 h = len > 1e-5f ? flat / len : Vector3::Zero();
    // The flight goes against hitDir and slightly up: a flat direction of (3, 0, 4) with speed 10
    // gives (−6, 2, −8). Without a horizontal part the unit rises straight up.
    mHitDir = Vector3(-h.x * mFlySpeed, 0.2f * mFlySpeed, -h.z * mFlySpeed);
    ChangeState(AgentState::Fly);
}

void Agent::OnBorned() {
    if (AnimationPlayer* fx = mBornEffect.Get()) fx->Play();
}

// The result has length 1 or is zero when both positions coincide, and callers must bear the zero.
// Without a target it is world forward.
Vector3 Agent::TargetDir() const {
    Agent* target = mTarget.Get();
    if (!target) return Vector3::Forward();
    Vector3 d = target->transform().Position() - transform().Position();
    float len = d.Length();
    if (len <= 1e-5f) return Vector3::Zero();
    return d / len;
}

float Agent::SpeedMul() {
    if (!Tandem::DataMgr::HasInstance()) return 1.f;
    return Tandem::DataMgr::Instance()->BattleSpeedMul();
}

void Agent::Rearm() {
    const Floor* floor = mFloor.Get();
    mNextStrikeAt = (floor ? floor->FightClock() : 0.f) + kAttackInterval;
}

const Platform::CylinderCollider* Agent::Circle() const {
    const Platform::CylinderCollider* circle = mCircle.Get();
    // The search runs only while the cached reference is empty, so a unit without a collider
    // searches again on each call.
    return circle ? circle : FindCircle();
}

const Platform::CylinderCollider* Agent::FindCircle() const {
    Platform::CylinderCollider* circle = GetComponent<Platform::CylinderCollider>();
    mCircle = circle;
    return circle;
}

float Agent::ContactRadius() const {
    const Platform::CylinderCollider* collider = Circle();
    if (!collider) return 0.5f;
    const Vector3 scale = transform().LossyScale();
    // The larger horizontal scale counts, without its sign, as a mirrored model has a negative
    // one: radius 0.5 under scale (2, 1, −3) gives 1.5.
    return collider->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.z));
}

bool Agent::Touches(const Agent& other) const {
    return CirclesTouch(transform().Position(), ContactRadius(), other.transform().Position(),
                        other.ContactRadius());
}

Platform::Collision Agent::ContactWith(Agent& other) const {
    const Vector3 a = transform().Position();
    const Vector3 b = other.transform().Position();
    // The normal is horizontal and points from the other unit to this one; units standing on the
    // same spot get world forward, so it is never zero.
    Vector3 normal(a.x - b.x, 0.f, a.z - b.z);
    const float len = normal.Length();
    normal = len > 1e-5f ? normal / len : Vector3::Forward();
    Platform::Collision c;
    c.gameObject = &other.gameObject();
    c.collider = other.GetComponent<Platform::CylinderCollider>();
    c.point = (a + b) * 0.5f;
    c.normal = normal;
    return c;
}

void Agent::LogicFixedUpdate(float speedMul) {
    if (!mTarget || CurrentState() != AgentState::Fight) return;
    Platform::Rigidbody* body = mRigidBody.Get();
    if (!body) return;
    Vector3 d = TargetDir();
    Vector3 v = body->Velocity();
    // A faster battle moves every unit faster: speeds and accelerations by the same factor.
    const float mul = speedMul;
    // The multiplier goes into the time step here and into the speed limit below, so both
    // acceleration and top speed follow the battle speed.
    float step = Platform::Time::FixedDeltaTime() * mul;
    const float speed = mAgentSpeed * mul * mMarchMul;

    // The velocity is split into a part along the way to the target and a sideways rest; the
    // projection relies on the direction having length 1.
    Vector3 along = d.Length() < FLT_EPSILON ? Vector3::Zero() : d * Vector3::Dot(v, d);
    Vector3 side = v - along;
    float sideLen = side.Length();
    // Sideways drift is braked by 20 per second and stops at 0 without reversing. At double speed
    // and a fixed step of 0.02 s, a drift of 3 drops to 2.2.
    float shrunk = std::max(0.f, sideLen - 20.f * step);
    side = sideLen > 1e-5f ? side * (shrunk / sideLen) : Vector3::Zero();

    along += d * (mAgentAccel * step);
    float alongLen = along.Length();
    // Only motion towards the target is capped. A knocked-back unit may be faster than the limit,
    // and the acceleration above has to use that speed up first.
    if (Vector3::Dot(along, d) > 0.f && alongLen > speed) along *= speed / alongLen;
    body->SetVelocity(side + along);
}

AnimationPlayer* Agent::IdleAnimation() {
    if (!mAnimationLooked) {
        // Set before the search, so a unit without an animation is not searched again each time.
        mAnimationLooked = true;
        mAnimation = GetComponentInChildren<AnimationPlayer>(true);
        // The born effect is an effect, not the idle clip.
        if (mAnimation && mAnimation == mBornEffect) mAnimation.Reset();
    }
    return mAnimation.Get();
}

void Agent::SetBarShown(bool shown) {
    if (Platform::GameObject* bar = mUIContainer.Get()) bar->SetActive(shown);
}

void Agent::FaceBarToCamera() {
    if (!Platform::Application::Get().DrawsFrames()) return;  // only the picture changes
    Platform::GameObject* bar = mUIContainer.Get();
    if (bar && CameraMgr::HasInstance()) CameraMgr::Instance()->LookCamera(bar->transform());
}

void Agent::None_EnterState() {
    SetBarShown(false);
    if (Platform::Rigidbody* body = mRigidBody.Get()) {
        body->SetIsKinematic(true);
        body->SetVelocity(Vector3::Zero());
    }
    // The target is dropped, so a unit coming back from None needs a new one before
    // LogicFixedUpdate steers it.
    mTarget.Reset();
    if (AnimationPlayer* idle = IdleAnimation()) idle->Play();
}

void Agent::None_ExitState() {
    if (AnimationPlayer* idle = IdleAnimation()) idle->Stop();
}

void Agent::Fight_EnterState() {
    SetBarShown(true);
    if (Platform::Rigidbody* body = mRigidBody.Get()) {
        body->SetIsKinematic(false);
        // The unit starts at full marching speed and does not build it up from rest.
        body->SetVelocity(TargetDir() * (mAgentSpeed * SpeedMul() * mMarchMul));
    }
    mNextStrikeAt = 0.f;
}

void Agent::Fight_SuperUpdate() {
    FaceBarToCamera();
    if (mTarget) TurnTowardsTarget();
}

// The caller must have checked mTarget, which is used here without a test.
void Agent::TurnTowardsTarget() {
    const Vector3 toTarget = mTarget->transform().Position() - transform().Position();
    // The signed angle between world forward and the way to the target: its size from the
    // target's distance off the forward axis, its sign that of (forward × toTarget).y, which
    // is toTarget.x. One arc tangent instead of the cosine's arc and a cross product.
    float wanted = 0.f;
    if (toTarget.SqrLength() > 1e-12f) {
        const float off = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
        wanted = std::atan2(off, toTarget.z) * Platform::kRad2Deg;
        // The arc tangent of a non-negative distance covers 0 to 180 degrees, and the sign picks
        // the side: a target at (−1, 0, 1) gives 45, turned into −45.
        if (toTarget.x < 0.f) wanted = -wanted;
    }
    // The yaw this unit turned to last frame, unless something else turned it since; only then
    // is it read back from the rotation.
    Platform::Transform& t = transform();
    float yaw = mTurnedYaw;
    const Platform::Quaternion q = t.Rotation();
    // The comparison is bit by bit with the value read back after the last turn, not the one
    // passed in, so a transform that alters a rotation when storing it still matches. A mismatch
    // merely costs the longer calculation.
    if (std::memcmp(&q, &mTurnedTo, sizeof q) != 0) {
        yaw = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y)) *
              Platform::kRad2Deg;
    }
    const float next = SmoothDamp::Angle(yaw, wanted, _refRotationVelocity, mRotationTime,
                                         SmoothDamp::kNoSpeedLimit, Platform::Time::DeltaTime());
    // A turn about the up axis alone: (0, sin, 0, cos) of the half angle.
    const float half = next * Platform::kDeg2Rad * 0.5f;
    t.SetRotation(Platform::Quaternion{0.f, std::sin(half), 0.f, std::cos(half)});
    // Read once here, where the physics sync reads it next anyway.
    mTurnedTo = t.Rotation();
    mTurnedYaw = SmoothDamp::DeltaAngle(0.f, next);  // kept within one turn
}

void Agent::Fly_EnterState() {
    mFlyTime = 0.f;
    SetBarShown(false);
    if (Platform::Rigidbody* body = mRigidBody.Get()) {
        // Physics must not move the body while Fly_SuperUpdate sets its position.
        body->SetIsKinematic(true);
        body->SetVelocity(Vector3::Zero());
    }
}

void Agent::Fly_SuperUpdate() {
    // Flight time runs on the battle clock: at double speed the flight takes half a second of
    // frame time but covers the same distance, about mHitDir × 1.
    float dt = Platform::Time::DeltaTime() * SpeedMul();
    transform().SetPosition(transform().Position() + mHitDir * dt);
    mFlyTime += dt;
    if (mFlyTime >= 1.f) ClearData();
}

}  // namespace Pylon
