#pragma once

#include <cstdint>

#include "battle/AutoPlayPolicy.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace Tandem {
class AchievementWindow;
class ShopWindow;
class SpinWindow;
class UpgradeWindow;
class ZrButton;
}  // namespace Tandem

namespace Pylon {

class UserDrag;

// A simple built-in player for unattended runs (--autoplay): while the floor is being prepared
// it summons whenever the summon button shows an affordable price, drags equal heroes onto
// each other, and otherwise presses fight; at the end of a fight it dismisses the level-up
// window, if any, and presses the end window's collect button. When the ready window shows the
// mission hint it opens the missions, claims what can be claimed and closes them again. It acts
// through the calls a player's input makes (a click on the windows' buttons, a pointer drag on the
// screen), one action every `mActionInterval` seconds, so a run with a seed repeats exactly.
//
// Where the ready window offers the optional features, it uses them too, each window at most
// once per visit of the ready screen (so a dot it cannot act on never holds it there): on the
// upgrades' dot it buys the cheapest affordable level in view (switching to the other tab when
// only that one has one); on the trophies' dot it claims what can be claimed; every
// `mSpinEvery` fights it spins the wheel once (a rewarded video); and when the diamonds cover
// a shop item it buys one. `mPolicy` changes a few of these choices (see AutoPlayPolicy).
class AutoPlayer : public Platform::Component {
public:
    float mActionInterval = 0.25f;     // game seconds between two actions
    int32_t mFightsDone = 0;           // fights ended so far
    int32_t mMergesDone = 0;           // merges asked for so far
    int32_t mSummonsDone = 0;          // summons made so far
    int32_t mMissionsClaimed = 0;      // missions claimed so far
    int32_t mUpgradesBought = 0;       // upgrade levels bought so far
    int32_t mAchievementsClaimed = 0;  // achievements claimed so far
    int32_t mSpins = 0;                // spins of the wheel asked for so far
    int32_t mShopBuys = 0;             // shop items bought so far
    int32_t mSpinEvery = 3;            // fights from one spin of the wheel to the next; at least 1
    int32_t mVideosAsked = 0;          // videos started by the policy (dial, summon)
    AutoPlayPolicy mPolicy = AutoPlayPolicy::Default;

    // Puts an AutoPlayer (and a UserDrag if the scene has none) into the scene.
    static AutoPlayer* Install(AutoPlayPolicy policy = AutoPlayPolicy::Default);

    void Update() override;

private:
    enum class DragPhase { Idle, Pressed, Moved };

    // What this visit of the ready screen has done with the feature windows.
    struct ReadyVisit {
        bool upgrades = false;               // the upgrade window was opened
        bool upgradeBought = false;          // a level was bought in it
        bool tabSwitched = false;            // its other tab was shown
        bool achievements = false;           // the achievement window was opened
        int32_t achievementScrolledTo = -1;  // entry its list was scrolled to; -1 = none
        bool spin = false;                   // the wheel was opened
        bool spun = false;                   // and its spin pressed
        bool shop = false;                   // the shop was opened
        bool shopBought = false;             // and an item bought
        bool videoSummon = false;            // a summon was asked for by video
    };

    void Act();
    // The rating question (No) and the new-hero window (OK); true when one was answered.
    bool AnswerPopup();
    // Any other window that opens by itself and waits for the player ("Welcome back", a
    // flying reward, a tip, a new world, ...): pressed away through its close button, else
    // its plain confirm. True when one was pressed.
    bool DismissStrayWindow();
    // The mission window's claims, then its close; opens it when the hint shows. True when
    // this step acted (or waits for a claimed row's slide).
    bool TryMissions();
    // The feature window open, if any: its step (buy, claim, spin, close). True when one is open.
    bool TryFeatureWindow();
    // Opens the next feature window this visit has reason to look into; true when it did.
    bool OpenFeatureWindow();
    void StepUpgrades(Tandem::UpgradeWindow& win);
    void StepAchievements(Tandem::AchievementWindow& win);
    void StepSpin(Tandem::SpinWindow& win);
    void StepShop(Tandem::ShopWindow& win);
    bool TrySummon();
    // The summon offered for a video when coins are short (policies that watch videos).
    bool TryVideoSummon();
    bool TryMerge();
    void StartFight();
    void CollectReward();
    // Down, up and click on the button, as the pointer delivers them; false when the button
    // is missing, hidden or not interactable.
    static bool Click(Tandem::ZrButton* button);
    void StepDrag();
    // Screen position of slot `slot` of the floor shown, through the main camera.
    bool SlotOnScreen(int32_t slot, Platform::Vector2& screen) const;

    ReadyVisit mVisit;
    int32_t mNextSpinAt = 0;       // fights done before the next spin
    bool mDialVideoAsked = false;  // the end window's video was started for this fight
    float mWait = 0.f;
    DragPhase mDrag = DragPhase::Idle;
    Platform::Vector2 mDragFrom, mDragTo;
};

}  // namespace Pylon
