#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class MeshRenderer;
class Transform;
class UiImage;
}  // namespace Platform

namespace Pylon {

class Agent;
class AnimationPlayer;

// How a combat unit shows what happens to it, read off its Agent every frame and never fed back
// into the fight: the figure faces the player while it waits on its slot and turns to the enemy
// in a fight; it bobs while idle (the idle clip plays), walks with swinging legs and a forward
// lean while it moves, and swings its weapon arm when it lands a blow. A hit flashes it white and
// throws up a damage number; its hit-point bar fills from the Agent's bar fill and turns from
// green to red. At death the figure shrinks away inside a burst; the born effect (a summon or a
// merge) pops it up inside a column of light.
class UnitLook : public Platform::Component {
public:
    // Set by the template.
    Platform::Handle<Platform::GameObject> mRig;   // the posed figure (CharacterModels' "Rig")
    Platform::Handle<Platform::UiImage> mBarFill;  // the bar's fill image
    Platform::Handle<Platform::GameObject>
        mBadge;  // the level badge, or the boss banner; may be absent
    Platform::Handle<Platform::GameObject>
        mBornColumn;                              // the born effect's light column; may be absent
    Platform::Handle<Platform::GameObject> mBar;  // set for a badge that sits left of the shown bar
    float mIdleYaw = 0.f;      // degrees the figure turns while idle (heroes face the camera)
    float mHeadHeight = 1.5f;  // where damage numbers start, above the unit's feet
    bool mHero = true;         // damage numbers of heroes are red, of enemies white

    // What the figure shows now (for tests and the motion).
    float FlashAmount() const { return mFlash; }
    float DeathAmount() const { return mDeath; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Platform::Handle<Agent> mAgent;  // the unit on this object, as last found
    struct Piece {
        Platform::MeshRenderer* mMesh;
        Platform::Color mColor;  // as built
    };
    // A drawn frame's work for `agent` (may be null); out of line, so that the per-frame call
    // of a run that draws nothing stays small.
    [[gnu::noinline]] void Show(Agent* agent);
    // The unit on this object, looked up and kept.
    [[gnu::noinline]] Agent* FindAgent();
    void CollectPieces();
    void ResetPose();
    void ReadAgent(const Agent& agent);
    // Out of line, as Show: most frames a run that draws nothing does not get here.
    [[gnu::noinline]] void HearAgent(const Agent& agent);
    // Whether the Agent's state is the one noted last frame.
    bool SameState(const Agent& agent) const;
    void ShowDamage(int amount);
    void SpawnDeath();
    void Pose(const Agent& agent, float dt);
    void Paint();
    void FaceCamera(Platform::GameObject* go) const;

    Platform::Transform* mBody = nullptr;
    Platform::Transform* mArmR = nullptr;
    Platform::Transform* mArmL = nullptr;
    Platform::Transform* mLegL = nullptr;
    Platform::Transform* mLegR = nullptr;
    Platform::Quaternion mBodyRest;
    Platform::Vector3 mRigScale{1, 1, 1};
    std::vector<Piece> mPieces;
    std::vector<Platform::MeshRenderer*> mColumn;  // the light column's pieces
    bool mCollected = false;

    int32_t mLastHP = -1;    // the Agent's hit points last frame; -1 before the first look
    int32_t mTargetHP = -1;  // the target's, to see a blow land
    const void* mLastTarget = nullptr;
    int mLastState = -1;
    Platform::Vector3 mLastPos;
    float mYaw = 0.f;     // the figure's turn about y, degrees
    float mWalk = 0.f;    // walk cycle phase, radians
    float mMoving = 0.f;  // 0 standing .. 1 walking, eased
    float mSwing = 1.f;   // 0 .. 1 through a weapon swing; 1 when none
    float mFlash = 0.f;   // 1 just hit .. 0
    float mDeath = 0.f;   // 0 alive .. 1 gone
    float mPop = 1.f;     // 0 .. 1 through the born pop; 1 when none
    bool mBornPlaying = false;
    float mTime = 0.f;
};

}  // namespace Pylon
