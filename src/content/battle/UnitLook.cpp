#include "content/battle/UnitLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleRes.h"
#include "battle/floor/CameraMgr.h"
#include "battle/units/Agent.h"
#include "battle/units/AnimationPlayer.h"
#include "content/battle/DamageTxtMotion.h"
#include "content/battle/FxBurst.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/UiImage.h"
#include "presentation/ObjectPool.h"
#include "presentation/SoundMgr.h"

namespace Pylon {

using Platform::Color;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

constexpr float kTurnRate = 8.f;     // how fast the figure turns to its facing (1/s)
constexpr float kSwingSecs = 0.28f;  // one weapon swing
constexpr float kFlashSecs = 0.16f;  // the white of a hit
constexpr float kDeathSecs = 0.3f;   // the figure shrinking away
constexpr float kPopSecs = 0.45f;    // the born pop
constexpr float kStride = 7.f;       // walk cycle radians per unit travelled
constexpr float kBlowReach = 2.2f;   // a target this close whose hit points drop took our blow

// Bar colour from full (green) through half (yellow) to empty (red).
Color BarColor(float fill) {
    const Color full = Color::Rgb(80, 220, 90), half = Color::Rgb(250, 210, 60),
                low = Color::Rgb(235, 60, 50);
    auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
    };
    return fill > 0.5f ? mix(half, full, (fill - 0.5f) * 2.f) : mix(low, half, fill * 2.f);
}

// The pop of a born unit: from nothing past its size and back, over 0..1.
float PopScale(float t) {
    if (t >= 1.f) return 1.f;
    if (t < 0.55f) {
        const float k = t / 0.55f;
        return 1.22f * (1.f - (1.f - k) * (1.f - k));
    }
    const float k = (t - 0.55f) / 0.45f;
    return 1.22f - 0.22f * k;
}

float Approach(float value, float target, float rate, float dt) {
    return value + (target - value) * std::min(1.f, rate * dt);
}

}  // namespace

void UnitLook::Awake() {
    CollectPieces();
}

void UnitLook::CollectPieces() {
    if (mCollected) return;
    Platform::GameObject* rig = mRig.Get();
    if (!rig) return;
    mCollected = true;
    Platform::Transform& t = rig->transform();
    mBody = t.Find("Body");
    mArmR = t.Find("Body/ArmR");
    mArmL = t.Find("Body/ArmL");
    mLegL = t.Find("LegL");
    mLegR = t.Find("LegR");
    if (mBody) mBodyRest = mBody->LocalRotation();
    mRigScale = t.LocalScale();
    for (Platform::MeshRenderer* mesh : rig->GetComponentsInChildren<Platform::MeshRenderer>(true))
        mPieces.push_back({mesh, mesh->GetColor()});
    if (Platform::GameObject* column = mBornColumn.Get())
        mColumn = column->GetComponentsInChildren<Platform::MeshRenderer>(true);
}

void UnitLook::OnEnable() {
    // A unit from the pool starts over: standing, whole, unhurt.
    mLastHP = -1;
    mTargetHP = -1;
    mLastTarget = nullptr;
    mLastState = -1;
    mSwing = 1.f;
    mFlash = 0.f;
    mDeath = 0.f;
    mPop = 1.f;
    mBornPlaying = false;
    mMoving = 0.f;
    mYaw = mIdleYaw;
    ResetPose();
}

void UnitLook::ResetPose() {
    CollectPieces();
    if (Platform::GameObject* rig = mRig.Get()) {
        rig->transform().SetLocalScale(mRigScale);
        rig->transform().SetLocalRotation(Quaternion::Euler(0, mYaw, 0));
        rig->SetActive(true);
    }
    Paint();
}

void UnitLook::Update() {
    Agent* agent = mAgent.Get();
    if (!agent) agent = FindAgent();
    // Besides the sounds of hits and deaths, everything here only changes the picture: a run
    // that draws no frame keeps to the sounds.
    if (!Platform::Application::Get().DrawsFrames()) {
        // Most frames nothing changed: no sound, and nothing to note.
        if (agent && (agent->mCurHP != mLastHP || !SameState(*agent))) HearAgent(*agent);
        return;
    }
    Show(agent);
}

Agent* UnitLook::FindAgent() {
    Agent* agent = GetComponent<Agent>();  // a cast over the components: once, not every frame
    mAgent = agent;
    return agent;
}

void UnitLook::Show(Agent* agent) {
    CollectPieces();  // the template sets the rig after the component woke
    const float dt = Platform::Time::DeltaTime();
    mTime += dt;
    if (!agent) return;
    ReadAgent(*agent);
    Pose(*agent, dt);
    Paint();
    if (Platform::UiImage* fill = mBarFill.Get()) {
        fill->SetFillAmount(agent->mImgHPFill);
        fill->SetColor(BarColor(agent->mImgHPFill));
    }
    if (Platform::GameObject* badge = mBadge.Get()) {
        const bool shown = agent->CurrentState() != AgentState::Fly;
        if (badge->ActiveSelf() != shown) badge->SetActive(shown);
        if (shown) {
            FaceCamera(badge);
            // Over the head while waiting; at the bar's left end while the bar shows.
            Platform::GameObject* bar = mBar.Get();
            if (bar && bar->ActiveInHierarchy()) {
                badge->transform().SetPosition(bar->transform().Position() -
                                               badge->transform().Right() * 0.62f);
            } else if (bar) {
                badge->transform().SetPosition(bar->transform().Position() + Vector3(0, 0.1f, 0));
            }
        }
    }
}

bool UnitLook::SameState(const Agent& agent) const {
    return static_cast<int>(agent.CurrentState()) == mLastState;
}

// The sounds of what changed on the Agent since the last frame, as ReadAgent plays them, and
// nothing else.
void UnitLook::HearAgent(const Agent& agent) {
    const int state = static_cast<int>(agent.CurrentState());
    if (mLastHP >= 0 && agent.mCurHP < mLastHP && Tandem::SoundMgr::HasInstance())
        Tandem::SoundMgr::Instance()->PlaySound(Tandem::SoundMgr::kHit);
    if (state != mLastState && state == static_cast<int>(AgentState::Fly) &&
        Tandem::SoundMgr::HasInstance())
        Tandem::SoundMgr::Instance()->PlaySound(Tandem::SoundMgr::kDeath);
    mLastState = state;
    mLastHP = agent.mCurHP;
}

// What changed on the Agent since the last frame: hits taken and dealt, death, a new life.
void UnitLook::ReadAgent(const Agent& agent) {
    const int state = static_cast<int>(agent.CurrentState());
    if (mLastHP >= 0 && agent.mCurHP < mLastHP) {
        mFlash = 1.f;
        ShowDamage(mLastHP - agent.mCurHP);
        if (mSwing >= 1.f) mSwing = 0.f;  // both sides of a contact strike
        if (Tandem::SoundMgr::HasInstance())
            Tandem::SoundMgr::Instance()->PlaySound(Tandem::SoundMgr::kHit);
    }
    if (state != mLastState) {
        if (state == static_cast<int>(AgentState::Fly)) {
            SpawnDeath();
            if (Tandem::SoundMgr::HasInstance())
                Tandem::SoundMgr::Instance()->PlaySound(Tandem::SoundMgr::kDeath);
        } else if (mLastState == static_cast<int>(AgentState::Fly) || agent.mCurHP > 0) {
            mDeath = 0.f;
        }
        mLastState = state;
    }
    const Agent* target = agent.Target();
    if (target != mLastTarget) {
        mLastTarget = target;
        mTargetHP = target ? target->mCurHP : -1;
    } else if (target) {
        const float d = (target->transform().Position() - transform().Position()).Length();
        if (target->mCurHP < mTargetHP && d < kBlowReach && mSwing >= 1.f) mSwing = 0.f;
        mTargetHP = target->mCurHP;
    }
    mLastHP = agent.mCurHP;
    if (AnimationPlayer* born = agent.mBornEffect.Get()) {
        const bool playing = born->IsPlaying();
        if (playing && !mBornPlaying) mPop = 0.f;
        mBornPlaying = playing;
        const float k = playing ? born->ClipTime() / std::max(born->mLength, 0.01f) : 1.f;
        for (Platform::MeshRenderer* mesh : mColumn) {
            Color c = mesh->GetColor();
            c.a = playing ? 0.6f * (1.f - k * k) : 0.f;
            mesh->SetVisible(playing);
            mesh->SetColor(c);
        }
    }
}

void UnitLook::Pose(const Agent& agent, float dt) {
    Platform::GameObject* rig = mRig.Get();
    if (!rig) return;
    const AgentState state = agent.CurrentState();
    const Vector3 pos = transform().Position();
    const float travelled =
        (Vector3(pos.x, 0, pos.z) - Vector3(mLastPos.x, 0, mLastPos.z)).Length();
    mLastPos = pos;
    const bool walking = state == AgentState::Fight && dt > 0.f && travelled / dt > 0.2f;
    mMoving = Approach(mMoving, walking ? 1.f : 0.f, 10.f, dt);
    if (walking) mWalk += std::min(travelled, 0.5f) * kStride;

    mYaw = Approach(mYaw, state == AgentState::None ? mIdleYaw : 0.f, kTurnRate, dt);
    mSwing = std::min(1.f, mSwing + dt / kSwingSecs);
    mFlash = std::max(0.f, mFlash - dt / kFlashSecs);
    mPop = std::min(1.f, mPop + dt / kPopSecs);
    if (state == AgentState::Fly) mDeath = std::min(1.f, mDeath + dt / kDeathSecs);

    const float stride = std::sin(mWalk);
    const float hop = std::fabs(std::sin(mWalk)) * 0.06f * mMoving;
    const float idleSway = std::sin(mTime * 2.4f) * (1.f - mMoving);
    Platform::Transform& t = rig->transform();
    t.SetLocalRotation(Quaternion::Euler(0, mYaw, 0));
    t.SetLocalPosition({0, hop, 0});
    const float scale = PopScale(mPop) * (1.f - mDeath);
    t.SetLocalScale(mRigScale * std::max(scale, 0.001f));
    const bool shown = mDeath < 1.f;
    if (rig->ActiveSelf() != shown) rig->SetActive(shown);

    if (mBody)
        mBody->SetLocalRotation(mBodyRest *
                                Quaternion::Euler(12.f * mMoving + 3.f * idleSway, 0, 0));
    // The swing: the arm goes back, then strikes down past the front.
    float armR = -25.f * stride * mMoving + 4.f * idleSway;
    if (mSwing < 1.f) {
        const float k = mSwing;
        armR = k < 0.35f ? -130.f * (k / 0.35f) : -130.f + 190.f * ((k - 0.35f) / 0.65f);
        if (k > 0.8f) armR *= (1.f - k) / 0.2f;
    }
    if (mArmR) mArmR->SetLocalRotation(Quaternion::Euler(armR, 0, 0));
    if (mArmL)
        mArmL->SetLocalRotation(Quaternion::Euler(25.f * stride * mMoving - 4.f * idleSway, 0, 0));
    if (mLegL) mLegL->SetLocalRotation(Quaternion::Euler(35.f * stride * mMoving, 0, 0));
    if (mLegR) mLegR->SetLocalRotation(Quaternion::Euler(-35.f * stride * mMoving, 0, 0));
}

// The hit flash: every piece towards white, then back to its own colour.
void UnitLook::Paint() {
    const float k = mFlash * mFlash;
    for (Piece& piece : mPieces) {
        const Color c = piece.mColor;
        piece.mMesh->SetColor(
            {c.r + (1.f - c.r) * k, c.g + (1.f - c.g) * k, c.b + (1.f - c.b) * k, c.a});
    }
}

void UnitLook::ShowDamage(int amount) {
    Platform::GameObject* txt = Tandem::ObjectPool::Instance().Get(
        BattleRes::kParticle, DamageTxtMotion::kTemplate, nullptr, true);
    if (!txt) return;
    txt->transform().SetPosition(transform().Position() + Vector3(0, mHeadHeight, 0));
    FaceCamera(txt);
    if (auto* motion = txt->GetComponent<DamageTxtMotion>()) motion->Show(amount, mHero);
}

void UnitLook::SpawnDeath() {
    Platform::GameObject* fx = Tandem::ObjectPool::Instance().Get(
        BattleRes::kParticle, FxBurst::kDeathTemplate, nullptr, true);
    if (!fx) return;
    fx->transform().SetPosition(transform().Position() + Vector3(0, 0.5f, 0));
    if (auto* burst = fx->GetComponent<FxBurst>()) {
        burst->Restart(mPieces.empty() ? Color::White() : mPieces.front().mColor);
    }
}

void UnitLook::FaceCamera(Platform::GameObject* go) const {
    if (go && CameraMgr::HasInstance()) CameraMgr::Instance()->LookCamera(go->transform());
}

}  // namespace Pylon
