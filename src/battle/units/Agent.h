#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/units/AgentState.h"
#include "core/ZrStateMachine.h"
#include "platform/Collision.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class CylinderCollider;
class Rigidbody;
}  // namespace Platform

namespace Pylon {

class AnimationPlayer;
class Floor;

// A combat unit on the battle floor: hit points, attack, a target, a dynamic physics body, a
// hit-point bar and the three states None (idle), Fight and Fly (dead, leaving). During a fight
// it steers towards its target in every physics step; damage happens on contact. Heroes and
// enemies derive from it.
class Agent : public Tandem::ZrStateMachine<AgentState> {
public:
    // Movement constants of the battle.
    static constexpr float mAgentSpeed = 1.5f;    // cruising speed towards the target
    static constexpr float mAgentHitSpeed = 3.f;  // knock-back speed after surviving a hit
    static constexpr float mAgentAccel = 4.f;     // acceleration towards the target
    static constexpr float mFlySpeed = 20.f;      // horizontal speed of a dead unit
    // Fight-clock seconds a unit waits before it strikes again an opponent it stays in
    // contact with (a contact that began strikes at once).
    static constexpr float kAttackInterval = 1.0f;
    // Two units whose circles are this close count as touching.
    static constexpr float kContactSlack = 0.05f;

    // Scene references (set by the template; each may be absent).
    Platform::Handle<AnimationPlayer> mBornEffect;        // played on a summon or merge
    Platform::Handle<Platform::GameObject> mUIContainer;  // hit-point bar holder; shown in Fight
    Platform::Handle<Platform::Rigidbody> mRigidBody;     // the unit's body; found on wake if unset

    // The bar's content, kept for whatever draws it.
    float mImgHPFill = 1.f;                       // mCurHP / mMaxHP
    static constexpr size_t kTxtHPCapacity = 32;  // two int32 values and the slash fit
    std::string mTxtHP;                           // "{cur}/{max}"

    Platform::Handle<Floor> mFloor;    // the floor the unit belongs to
    int32_t mCurHP = 0;                // current hit points; 0 once dead
    int32_t mMaxHP = 0;                // maximum hit points
    int32_t mAttack = 0;               // damage dealt per hit
    std::string mAgentID;              // "HERO:{id}" or "ENEMY:{serial}"
    Platform::Handle<Agent> mTarget;   // the unit steered towards; none when absent
    float _refRotationVelocity = 0.f;  // yaw smoothing speed, carried between frames
    float mRotationTime = 0.5f;        // yaw smoothing time, seconds
    Platform::Vector3 mHitDir;         // flying velocity while dead
    float mFlyTime = 0.f;              // seconds spent flying
    float mDiedAt = -1.f;              // physics clock at death; below 0 while alive
    float mNextStrikeAt = 0.f;         // floor's fight clock from which a lasting contact strikes

    // Return to the pool and leave the floor; overridden per kind.
    virtual void ClearData() {}
    // The unit's hit points reached 0 through `killer`'s hit.
    virtual void OnDead(Agent& killer, const Platform::Collision& collision);
    // Readable name for log lines.
    virtual std::string LogName() const { return "Agent"; }

    void ChangeState(AgentState next) { SetCurrentState(next); }
    AgentState CurrentState() const { return currentState().value_or(AgentState::None); }
    bool IsAlive() const { return mCurHP > 0; }
    // Whether the unit's side of a contact still lands its hit: while alive, and in the physics
    // step in which it died (both units of one contact strike, even if both die in it).
    bool CanStrike() const;
    Agent* Target() const { return mTarget.Get(); }
    void SetTarget(Agent* target) { mTarget = target; }

    // Bar fill and text from the hit points.
    void RefreshUI();
    // One hit from `attacker`; returns the damage taken. A dead unit takes no more hits.
    int32_t OnHitBy(Agent& attacker, const Platform::Collision& collision);
    // Starts the dead unit's flight away from `hitDir` (the contact normal).
    void Fly(Platform::Vector3 hitDir);
    void OnBorned();
    // Unit vector towards the target; forward without one; zero when the two coincide.
    Platform::Vector3 TargetDir() const;
    // The physics-step steering (called by the floor), at the battle's speed factor `speedMul`
    // (SpeedMul(), which the floor reads once for all its units); without it, at SpeedMul().
    void LogicFixedUpdate(float speedMul);
    void LogicFixedUpdate() { LogicFixedUpdate(SpeedMul()); }
    // Lands one hit on `other`, an opponent (heroes hit enemies, enemies heroes); `collision`
    // as this unit sees the contact. Re-arms the unit. False when `other` is no opponent.
    virtual bool Strike(Agent& /*other*/, const Platform::Collision& /*collision*/) {
        return false;
    }
    // The battle's speed factor: the speed boost times the tap speed (1 without a data manager).
    static float SpeedMul();
    // This unit's own factor on its movement (heroes: the march-speed upgrades).
    float mMarchMul = 1.f;
    // Radius of the unit's circle on the floor (its collider's, scaled); 0.5 without one.
    float ContactRadius() const;
    // Whether this unit and `other` touch on the floor.
    bool Touches(const Agent& other) const;
    // The same test for circles at `a` and `b` (positions and ContactRadius() of two units).
    // Inline: the floor runs it for every hero and enemy pair in every step.
    static bool CirclesTouch(Platform::Vector3 a, float radiusA, Platform::Vector3 b,
                             float radiusB) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        const float reach = radiusA + radiusB + kContactSlack;
        return dx * dx + dz * dz <= reach * reach;
    }
    // This unit's view of a lasting contact with `other`: the point between them, the normal
    // from `other` towards this unit.
    Platform::Collision ContactWith(Agent& other) const;

    void Awake() override;

protected:
    // Starts the wait before the next lasting-contact strike.
    void Rearm();

    std::string StateName(AgentState v) const override { return AgentStateName(v); }
    Handler FindHandler(std::string_view name) override;

    // Turns the bar holder to face the camera.
    void FaceBarToCamera();

    void None_EnterState();
    void None_ExitState();
    void Fight_EnterState();
    void Fight_SuperUpdate();
    void Fly_EnterState();
    void Fly_SuperUpdate();

private:
    AnimationPlayer* IdleAnimation();
    void SetBarShown(bool shown);
    void TurnTowardsTarget();

    // The unit's circle on the floor, looked up again only once the last one found is gone: the
    // contact test runs for every hero and enemy pair every step.
    const Platform::CylinderCollider* Circle() const;
    // The look-up behind Circle(); out of line, so that the contact test's path stays short.
    [[gnu::noinline]] const Platform::CylinderCollider* FindCircle() const;

    Platform::Handle<AnimationPlayer> mAnimation;  // idle animation, looked up on first use
    mutable Platform::Handle<Platform::CylinderCollider> mCircle;
    bool mAnimationLooked = false;
    Platform::Quaternion mTurnedTo{0.f, 0.f, 0.f, 0.f};  // rotation the last turn left; none yet
    float mTurnedYaw = 0.f;                              // its yaw, degrees
};

}  // namespace Pylon
