#pragma once

#include <cstdint>

#include "platform/Object.h"
#include "ui/BaseWindowWrapper.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Tandem {
class CommonBtn;
class LGCoinOptChange;
class LGEventAddHero;
class LGEventFloorUnlock;
class LGEventMergeHero;
class LGMissionHint;
class LGRVLoadSucceed;
class ZrButton;
}  // namespace Tandem

namespace Pylon {

// The preparation screen of a fight: the level, the summon button (paid, or by a rewarded
// video when coins are short), the fight button, the missions and hero-book buttons and the
// tutorial fingers. Opened by the view manager on every Ready sub-status. It leaves the floor
// free for dragging heroes, so it does not block play input.
//
// Tutorial steps it triggers: 1 on any summon from here, 2 on any merge, 3 on the fight button.
class ReadyWindow : public Tandem::BaseWindowWrapper<ReadyWindow> {
public:
    static constexpr int kGuideSummon = 1;
    static constexpr int kGuideMerge = 2;
    static constexpr int kGuideFight = 3;

    Platform::Handle<Platform::Text> mTxtLevel;          // "LEVEL {0}"
    Platform::Handle<Tandem::CommonBtn> mBtnSummonHero;  // the summon, priced or by video
    Platform::Handle<Tandem::ZrButton> mBtnFight;
    Platform::Handle<Tandem::ZrButton> mBtnMission;
    Platform::Handle<Tandem::ZrButton> mBtnHero;
    Platform::Handle<Platform::GameObject> mGOMissionHint;  // optional: claimable missions
    Platform::Handle<Platform::GameObject> mFinger;         // optional: the summon step's finger
    Platform::Handle<Platform::GameObject> mFightFinger;    // optional: the fight step's finger
    int32_t mCompleteCount = 0;  // claimable missions (the mission manager's CompleteCount)

    // Finds the controls and wires the buttons (once).
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Level text, summon button, mission hint and guide fingers.
    void Refresh();
    // The summon button's action: `isAD` when a rewarded video already paid for it.
    void OnSummonHero(bool isAD);
    void OnBtnFight();
    void OnBtnMission();
    void OnBtnHero();

    // Whether today's free rewards of the summon placement are used up (ad-free mode only).
    static bool SummonAdLimitReached();
    // The launcher has the missions on (no launcher: tests and tools, which announce the
    // count through LGMissionHint only).
    static bool MissionsEnabled();

private:
    void RefreshSummonBtn();
    void RefreshMissionHint();
    void RefreshGuide();
    void OnCoinOptChange(const Tandem::LGCoinOptChange&) { Refresh(); }
    void OnFloorUnlock(const Tandem::LGEventFloorUnlock&) { Refresh(); }
    void OnMergeHero(const Tandem::LGEventMergeHero&);
    void OnMissionHint(const Tandem::LGMissionHint& e);
    void OnRVLoadSucceed(const Tandem::LGRVLoadSucceed&) { RefreshSummonBtn(); }
    void OnAddHero(const Tandem::LGEventAddHero&) { RefreshSummonBtn(); }

    int mGuideListener = 0;  // id on the guide level's change; 0 = none
};

}  // namespace Pylon
