#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Pylon {

class UserDrag;

// A simple built-in player for unattended runs (--autoplay): while the floor is being prepared
// it summons whenever it can pay, drags equal heroes onto each other, and otherwise starts the
// fight; at the end of a fight it collects the reward. It acts through the calls a player's
// input makes (the summon and fight buttons' actions, a pointer drag on the screen), one action
// every `mActionInterval` seconds, so a run with a seed repeats exactly.
class AutoPlayer : public Platform::Component {
public:
    float mActionInterval = 0.25f;  // game seconds between two actions
    int32_t mFightsDone = 0;        // fights ended so far
    int32_t mMergesDone = 0;        // merges asked for so far
    int32_t mSummonsDone = 0;       // summons made so far

    // Puts an AutoPlayer (and a UserDrag if the scene has none) into the scene.
    static AutoPlayer* Install();

    void Update() override;

private:
    enum class DragPhase { Idle, Pressed, Moved };

    void Act();
    bool TrySummon();
    bool TryMerge();
    void StartFight();
    void CollectReward();
    void StepDrag();
    // Screen position of slot `slot` of the floor shown, through the main camera.
    bool SlotOnScreen(int32_t slot, Platform::Vector2& screen) const;

    float mWait = 0.f;
    DragPhase mDrag = DragPhase::Idle;
    Platform::Vector2 mDragFrom, mDragTo;
};

}  // namespace Pylon
