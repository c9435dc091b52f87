#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Tandem {
class ZrButton;
}

namespace Pylon {

class UserDrag;

// A simple built-in player for unattended runs (--autoplay): while the floor is being prepared
// it summons whenever the summon button shows an affordable price, drags equal heroes onto
// each other, and otherwise presses fight; at the end of a fight it dismisses the level-up
// window, if any, and presses the end window's collect button. When the ready window shows the
// mission hint it opens the missions, claims what can be claimed and closes them again. It acts
// through the calls a player's input makes (a click on the windows' buttons, a pointer drag on the
// screen), one action every `mActionInterval` seconds, so a run with a seed repeats exactly.
class AutoPlayer : public Platform::Component {
public:
    float mActionInterval = 0.25f;  // game seconds between two actions
    int32_t mFightsDone = 0;        // fights ended so far
    int32_t mMergesDone = 0;        // merges asked for so far
    int32_t mSummonsDone = 0;       // summons made so far
    int32_t mMissionsClaimed = 0;   // missions claimed so far

    // Puts an AutoPlayer (and a UserDrag if the scene has none) into the scene.
    static AutoPlayer* Install();

    void Update() override;

private:
    enum class DragPhase { Idle, Pressed, Moved };

    void Act();
    // The rating question (No) and the new-hero window (OK); true when one was answered.
    bool AnswerPopup();
    // The mission window's claims, then its close; opens it when the hint shows. True when
    // this step acted (or waits for a claimed row's slide).
    bool TryMissions();
    bool TrySummon();
    bool TryMerge();
    void StartFight();
    void CollectReward();
    // Down, up and click on the button, as the pointer delivers them; false when the button
    // is missing, hidden or not interactable.
    static bool Click(Tandem::ZrButton* button);
    void StepDrag();
    // Screen position of slot `slot` of the floor shown, through the main camera.
    bool SlotOnScreen(int32_t slot, Platform::Vector2& screen) const;

    float mWait = 0.f;
    DragPhase mDrag = DragPhase::Idle;
    Platform::Vector2 mDragFrom, mDragTo;
};

}  // namespace Pylon
