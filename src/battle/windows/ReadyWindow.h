#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Tandem {
class CommonBtn;
class Launch;
class LGCoinOptChange;
class LGDiamondChange;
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
// Below the level sit the ways into the optional features, each shown only while the
// launcher has its feature on: UPGRADES, SHOP, SPIN and TROPHIES (achievements). The shown
// ones are laid out in rows of mFeatureColumns, each row centred, so that no gap is left for
// a feature that is off. UPGRADES carries a dot while an upgrade can be bought, TROPHIES
// while an achievement can be claimed.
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
    Platform::Handle<Platform::GameObject> mGOBossTag;      // optional: "BOSS" by the level
    Platform::Handle<Platform::GameObject> mGOBossBadge;    // optional: "BOSS" on the fight button
    int32_t mCompleteCount = 0;  // claimable missions (the mission manager's CompleteCount)

    Platform::Handle<Tandem::ZrButton> mBtnUpgrade;             // UPGRADES: the upgrade window
    Platform::Handle<Tandem::ZrButton> mBtnShop;                // SHOP: the shop window
    Platform::Handle<Tandem::ZrButton> mBtnSpin;                // SPIN: the lucky wheel
    Platform::Handle<Tandem::ZrButton> mBtnAchievement;         // TROPHIES: the achievements
    Platform::Handle<Platform::GameObject> mGOUpgradeHint;      // optional: an upgrade to buy
    Platform::Handle<Platform::GameObject> mGOAchievementHint;  // optional: one to claim
    int32_t mFeatureColumns = 2;                  // feature buttons per row; at least 1
    int32_t mFeatureColumnsWide = 2;              // the same on a wide screen
    Platform::Vector2 mFeatureStep{120.f, 46.f};  // from one button's place to the next's

    // Finds the controls and wires the buttons (once).
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    // Level text, summon button, the missions', upgrades' and achievements' dots, and the
    // guide fingers.
    void Refresh();
    // The summon button's action: `isAD` when a rewarded video already paid for it.
    void OnSummonHero(bool isAD);
    void OnBtnFight();
    void OnBtnMission();
    void OnBtnHero();
    void OnBtnUpgrade();
    void OnBtnShop();
    void OnBtnSpin();
    void OnBtnAchievement();

    // Shows the feature buttons whose feature is on and lays them out; then their dots.
    void RefreshFeatureBtns();
    // Where the shown button number `index` of `count` goes, from the top centre of the
    // buttons' parent (rows of mFeatureColumns, or mFeatureColumnsWide on a wide screen, each
    // row centred).
    Platform::Vector2 FeatureSlot(int32_t index, int32_t count) const;

    // Whether today's free rewards of the summon placement are used up (ad-free mode only).
    static bool SummonAdLimitReached();
    // The launcher has the missions on (no launcher: tests and tools, which announce the
    // count through LGMissionHint only).
    static bool MissionsEnabled();
    // The launcher has that feature flag on (no launcher: every optional feature is off).
    static bool FeatureOn(bool Tandem::Launch::*flag);
    // Upgrades of the roster's world that can be bought now (0 while upgrades are off).
    static int32_t CanUpgradeCount();
    // Achievements of the roster's world that can be claimed now (0 while they are off).
    static int32_t CanCompleteCount();

    // Per frame while open: a new local day (a fresh daily limit) redraws the summon button.
    void LogicUpdate() override;
    static constexpr float kDayCheckSecs = 1;  // how often the date is looked at

private:
    void RefreshSummonBtn();
    void RefreshMissionHint();
    void RefreshGuide();
    void RefreshUpgradeHint();
    void RefreshAchievementHint();
    void OnDiamondChange(const Tandem::LGDiamondChange&) { RefreshUpgradeHint(); }
    void OnCoinOptChange(const Tandem::LGCoinOptChange&) { Refresh(); }
    void OnFloorUnlock(const Tandem::LGEventFloorUnlock&) { Refresh(); }
    void OnMergeHero(const Tandem::LGEventMergeHero&);
    void OnMissionHint(const Tandem::LGMissionHint& e);
    void OnRVLoadSucceed(const Tandem::LGRVLoadSucceed&) { RefreshSummonBtn(); }
    void OnAddHero(const Tandem::LGEventAddHero&) { RefreshSummonBtn(); }

    std::string mShownDay;    // the local date the summon button's daily limit was read for
    float mDayCheckWait = 0;  // unscaled seconds to the next look at the date
};

}  // namespace Pylon
