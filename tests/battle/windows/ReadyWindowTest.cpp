#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/GameLaunch.h"
#include "battle/windows/OnboardingLine.h"
#include "battle/windows/ReadyWindow.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "economy/FactoryMgr.h"
#include "economy/GameSubStatus.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "meta/missions/MissionMgr.h"
#include "meta/shop/RefShop.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/RefSpin.h"
#include "meta/spin/SpinMgr.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"
#include "platform/ui/Text.h"
#include "support/UpgradeTables.h"
#include "support/WindowWorld.h"
#include "tables/D2TableMgr.h"
#include "ui/achievements/AchievementWindow.h"
#include "ui/base/CommonBtn.h"
#include "ui/hud/CoinWindow.h"
#include "ui/hud/NewFloorWindow.h"
#include "ui/missions/MissionWindow.h"
#include "ui/shop/ShopWindow.h"
#include "ui/spin/SpinWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace Pylon {
namespace {

using Platform::AdService;
using Tandem::CheckStatus;
using Tandem::CommonAdType;

class ReadyWindowTest : public PylonTest::WindowWorld {
protected:
    ReadyWindowTest() { setup = PylonTest::WindowWorldSetup::Fight(); }

    ReadyWindow* OpenReady() {
        Roster();
        ReadyWindow* win = Open<ReadyWindow>();
        EXPECT_NE(win, nullptr);
        return win;
    }
    static Tandem::CommonBtn* Summon(ReadyWindow* win) { return win->mBtnSummonHero.Get(); }
    static bool BadgeShown(ReadyWindow* win) { return Summon(win)->goADInfo->ActiveSelf(); }
    static bool Interactable(ReadyWindow* win) { return Summon(win)->btnMain->IsInteractable(); }
    // The new-hero pop-up of a merge stands over the screen until its OK.
    void CloseNewHero() {
        ASSERT_TRUE(Mgr().IsOpen("NewFloorWindow"));
        RunFor(0.5f);  // its pop-in
        Click(Tandem::NewFloorWindow::Instance()->btnOK.Get());
        EXPECT_FALSE(Mgr().IsOpen("NewFloorWindow"));
        // Its OK may bring an interstitial: watched to the end.
        if (AdService::IsShowing()) AdService::EndAd(true);
        RunFor(0.5f);  // its fade-out
    }
};

// In ad-free mode the free summons of a day used up switch the video off; the next day they
// start over, and the button used to stay off until something else redrew it.
TEST_F(ReadyWindowTest, ANewDayTurnsTheFreeSummonBackOn) {
    AdService::SetReady(true);
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    Tandem::NoAdMgr::Instance()->NoAd();
    for (int i = 0; i < Data()->mDefaultAdLimitCount; ++i)
        Tandem::NoAdMgr::Instance()->IncLimitCount(CommonAdType::CommonAD_Runner, 1);
    SetCoins(5);
    win->Refresh();
    RunFor(0.5f);  // the coin change has been announced and drawn
    ASSERT_FALSE(Interactable(win));
    Platform::WallClock::Advance(86400);
    RunFor(ReadyWindow::kDayCheckSecs + 0.1f);
    EXPECT_TRUE(Summon(win)->btnMain->Interactable());
    EXPECT_TRUE(BadgeShown(win));
    EXPECT_TRUE(log->Contains("ReadyWindow: a new day"));
}

// What the summon button offers and what a click on it does, by the player's situation. The
// first-run roster has one hero; the first paid summon costs 22.5.
TEST_F(ReadyWindowTest, SummonButtonFallsBackToAVideoWhenCoinsAreShort) {
    enum class Outcome { Paid, Video, VideoPaidAtOnce, Nothing };
    struct Case {
        const char* name;
        double coins;
        bool videoReady;
        bool adFree;       // the ad-free state is on
        bool limitUsedUp;  // and today's free summons are used up
        CheckStatus status;
        bool interactable;
        bool badge;
        Outcome click;
    } cases[] = {
        {"coins enough", 100, true, false, false, CheckStatus::Success, true, false, Outcome::Paid},
        {"coins short, video ready", 5, true, false, false, CheckStatus::Fail_CoinNotEnough, true,
         true, Outcome::Video},
        {"coins short, no video", 5, false, false, false, CheckStatus::Fail_CoinNotEnough, false,
         false, Outcome::Nothing},
        {"ad-free, free summons left", 5, true, true, false, CheckStatus::Fail_CoinNotEnough, true,
         true, Outcome::VideoPaidAtOnce},
        {"ad-free, free summons used up", 5, true, true, true, CheckStatus::Fail_CoinNotEnough,
         false, false, Outcome::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AdService::SetReady(c.videoReady);
        ReadyWindow* win = OpenReady();
        ASSERT_NE(win, nullptr);
        if (c.adFree) Tandem::NoAdMgr::Instance()->NoAd();
        for (int i = 0; c.limitUsedUp && i < Data()->mDefaultAdLimitCount; ++i) {
            Tandem::NoAdMgr::Instance()->IncLimitCount(CommonAdType::CommonAD_Runner, 1);
        }
        SetCoins(c.coins);
        win->Refresh();

        EXPECT_EQ(Summon(win)->mCheckResult.mCheckStatus, c.status);
        EXPECT_EQ(Summon(win)->mAdType, CommonAdType::CommonAD_Runner);
        EXPECT_EQ(Summon(win)->txtCost->GetText(), "23");
        EXPECT_FALSE(Summon(win)->txtSubDesc->gameObject().ActiveSelf());
        EXPECT_EQ(Interactable(win), c.interactable);
        EXPECT_EQ(BadgeShown(win), c.badge);
        if (c.badge) {
            EXPECT_EQ(Summon(win)->txtAdDesc->GetText(), "23");
        }

        const int heroes = Roster().mHeroNum();
        Click(Summon(win)->btnMain.Get());
        switch (c.click) {
            case Outcome::Paid:
                EXPECT_EQ(Roster().mHeroNum(), heroes + 1);
                EXPECT_DOUBLE_EQ(Coins(), c.coins - 22.5);
                EXPECT_FALSE(AdService::IsShowing());
                break;
            case Outcome::Video:
                EXPECT_EQ(Roster().mHeroNum(), heroes);  // not before the video has been watched
                ASSERT_TRUE(AdService::IsShowingRewarded());
                EXPECT_EQ(AdService::ShowingPlacement(), "CommonAD_Runner");
                ASSERT_TRUE(AdService::EndAd(true));
                EXPECT_EQ(Roster().mHeroNum(), heroes + 1);
                EXPECT_DOUBLE_EQ(Coins(), c.coins);
                EXPECT_TRUE(log->Contains("SuccessAD adType CommonAD_Runner"));
                break;
            case Outcome::VideoPaidAtOnce:
                EXPECT_FALSE(AdService::IsShowing());
                EXPECT_EQ(Roster().mHeroNum(), heroes + 1);
                EXPECT_DOUBLE_EQ(Coins(), c.coins);
                EXPECT_EQ(
                    Tandem::NoAdMgr::Instance()->QueryUsedCount(CommonAdType::CommonAD_Runner), 1);
                break;
            case Outcome::Nothing:
                EXPECT_EQ(Roster().mHeroNum(), heroes);
                EXPECT_DOUBLE_EQ(Coins(), c.coins);
                EXPECT_FALSE(AdService::IsShowing());
                // The grey button says why.
                EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough coins"}));
                break;
        }
        if (c.click != Outcome::Nothing) {
            EXPECT_TRUE(toasts.empty());
        }
    }
}

TEST_F(ReadyWindowTest, AbandonedSummonVideoSummonsNothing) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    SetCoins(0);
    win->Refresh();
    Click(Summon(win)->btnMain.Get());
    ASSERT_TRUE(AdService::EndAd(false));
    EXPECT_EQ(Roster().mHeroNum(), 1);
    EXPECT_EQ(Roster().mSummonLV(), 1);
}

TEST_F(ReadyWindowTest, PaidSummonWithTooFewCoinsChangesNothingAndSaysSo) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    SetCoins(5);
    win->OnSummonHero(false);
    EXPECT_EQ(Roster().mHeroNum(), 1);
    EXPECT_DOUBLE_EQ(Coins(), 5.0);
    EXPECT_EQ(toasts, std::vector<std::string>{"Check Failed!"});
}

TEST_F(ReadyWindowTest, FullRosterShowsMaxAndRefusesTheSummon) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    SetCoins(1e6);
    win->Refresh();
    EXPECT_TRUE(Interactable(win));
    // Heroes summoned elsewhere (debug, flying rewards) fill the roster; the button follows.
    while (Roster().mHeroNum() < Roster().mHeroMaxNum()) Roster().OnSuccessUpSummon(1, 0);
    EXPECT_EQ(Summon(win)->mCheckResult.mCheckStatus, CheckStatus::Fail_MAX);
    EXPECT_EQ(Summon(win)->txtCost->GetText(), "Max");
    EXPECT_FALSE(Interactable(win));
    EXPECT_FALSE(BadgeShown(win));
}

TEST_F(ReadyWindowTest, CoinChangesRefreshTheSummonButton) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    SetCoins(5);
    RunFor(0.5f);  // the coin account's throttled notice
    EXPECT_EQ(Summon(win)->mCheckResult.mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    Tandem::CoinMgr::Instance()->AddCoin(100);
    RunFor(0.5f);
    EXPECT_TRUE(Summon(win)->mCheckResult.mSuccess);
    EXPECT_TRUE(Interactable(win));
}

TEST_F(ReadyWindowTest, TutorialLeadsFromSummonThroughMergeToFight) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Data()->mGuideLevel(), 1);
    EXPECT_TRUE(win->mFinger->ActiveSelf());
    EXPECT_FALSE(win->mFightFinger->ActiveSelf());

    win->OnBtnFight();  // step 3 out of turn: the guide stays, the fight starts
    EXPECT_EQ(Data()->mGuideLevel(), 1);
    EXPECT_EQ(Data()->SubStatus(), Tandem::GameSubStatus::Running);
    Mgr().CloseWindow<ReadyWindow>();
    win = Open<ReadyWindow>();

    SetCoins(100);
    win->Refresh();
    Click(Summon(win)->btnMain.Get());  // step 1: the first-run hero (slot 3) and this one (slot 1)
    EXPECT_EQ(Data()->mGuideLevel(), 2);
    EXPECT_FALSE(win->mFinger->ActiveSelf());

    const auto& heroes = Roster().mHeros();
    ASSERT_EQ(heroes.size(), 2u);
    ASSERT_TRUE(Roster().MergeHero(heroes[1].get(), heroes[0].get()).mSuccess);  // step 2
    EXPECT_EQ(Data()->mGuideLevel(), 3);
    EXPECT_TRUE(win->mFightFinger->ActiveSelf());

    CloseNewHero();               // the merge made the first level-2 hero
    Click(win->mBtnFight.Get());  // step 3
    EXPECT_EQ(Data()->mGuideLevel(), 4);
    EXPECT_FALSE(win->mFinger->ActiveSelf());
    EXPECT_FALSE(win->mFightFinger->ActiveSelf());
    EXPECT_EQ(Data()->SubStatus(), Tandem::GameSubStatus::Running);
}

// The first minute's lines follow the tutorial: summon, merge, fight, then none; each is
// remembered as done in the save and never comes back.
TEST_F(ReadyWindowTest, OnboardingLinesLeadThroughTheFirstMinuteOnce) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    Platform::Transform* holder = win->transform().Find("Onboarding");
    ASSERT_NE(holder, nullptr);
    auto* line = holder->gameObject().GetComponent<OnboardingLine>();
    ASSERT_NE(line, nullptr);
    auto shown = [&] {
        Frames(1);
        return std::string(line->Shown() ? line->Shown() : "");
    };
    auto done = [](const char* key) { return Platform::Prefs::GetInt(key, 0) == 1; };
    EXPECT_EQ(shown(), OnboardingLine::kSummonLine);
    EXPECT_TRUE(line->mLine->ActiveSelf());
    EXPECT_EQ(line->mTxt->GetText(), OnboardingLine::kSummonLine);
    EXPECT_FALSE(done(OnboardingLine::kKeySummon));

    SetCoins(100);
    win->Refresh();
    Click(Summon(win)->btnMain.Get());
    EXPECT_EQ(shown(), OnboardingLine::kMergeLine);
    EXPECT_TRUE(done(OnboardingLine::kKeySummon));
    const auto& heroes = Roster().mHeros();
    ASSERT_EQ(heroes.size(), 2u);
    ASSERT_TRUE(Roster().MergeHero(heroes[1].get(), heroes[0].get()).mSuccess);
    EXPECT_EQ(shown(), OnboardingLine::kFightLine);
    EXPECT_TRUE(done(OnboardingLine::kKeyMerge));
    CloseNewHero();
    Click(win->mBtnFight.Get());
    Mgr().CloseWindow<ReadyWindow>();
    win = Open<ReadyWindow>();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(line->mLine->ActiveSelf());
    EXPECT_TRUE(done(OnboardingLine::kKeyFight));

    // A step already done stays quiet even if the tutorial stood there again.
    Data()->mKeyGuideLevel->Val(ReadyWindow::kGuideMerge);
    EXPECT_EQ(shown(), "");
}

// A boss level says so by the level and on the fight button; other levels do not.
TEST_F(ReadyWindowTest, ABossLevelAnnouncesItself) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->mGOBossTag.Get(), nullptr);
    ASSERT_NE(win->mGOBossBadge.Get(), nullptr);
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(win->mGOBossTag->ActiveSelf(), Roster().mIsBossLV());
        EXPECT_EQ(win->mGOBossBadge->ActiveSelf(), Roster().mIsBossLV());
        EXPECT_EQ(Roster().mIsBossLV(), level % 6 == 0);
        Roster().UpMainLevel();
    }
}

TEST_F(ReadyWindowTest, LevelTextFollowsTheLevelRise) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->mTxtLevel->GetText(), "LEVEL 1");
    Roster().UpMainLevel();  // broadcasts LGEventFloorUnlock
    EXPECT_EQ(win->mTxtLevel->GetText(), "LEVEL 2");
}

TEST_F(ReadyWindowTest, MissionHintShowsWhileMissionsCanBeClaimed) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());
    Tandem::EventManager::Broadcast(Tandem::LGMissionHint(2));
    EXPECT_TRUE(win->mGOMissionHint->ActiveSelf());
    Tandem::EventManager::Broadcast(Tandem::LGMissionHint(0));
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());
}

TEST_F(ReadyWindowTest, ClosedWindowHearsNothing) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    Mgr().CloseWindow<ReadyWindow>();
    Roster().UpMainLevel();
    Tandem::EventManager::Broadcast(Tandem::LGMissionHint(3));
    EXPECT_EQ(win->mTxtLevel->GetText(), "LEVEL 1");
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());
    EXPECT_EQ(Tandem::EventManager::ListenerCount<Tandem::LGMissionHint>(), 0u);
}

// The missions as the launcher makes them, paid in coins, over the roster's income, with
// only the generated kinds the test names.
Tandem::MissionMgr& StartMissions(Pylon::FactoryDataMgr& roster,
                                  std::vector<Tandem::MissionType> kinds) {
    Tandem::FactoryMgr::Instance().RegIncome(&roster);
    Tandem::MissionMgr& missions = Tandem::MissionMgr::Create();
    missions.mDefaultRewardType = Tandem::RewardType::Coin;
    missions.mRandomTypeList = std::move(kinds);
    Tandem::Simulation::Tick();
    return missions;
}

void StopMissions() {
    Tandem::MissionMgr::Instance()->ClearMsg();
    Tandem::MissionMgr::DestroyInstance();
    Tandem::FactoryMgr::Instance().RegIncome(nullptr);
}

TEST_F(ReadyWindowTest, MissionButtonOpensTheMissions) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    StartMissions(Roster(), {Tandem::MissionType::C_KillBossCount, Tandem::MissionType::C_WinFloor,
                             Tandem::MissionType::C_MergeHeroTimes});
    Click(win->mBtnMission.Get());
    RunFor(0.35f);
    EXPECT_TRUE(Mgr().IsOpen("MissionWindow"));
    Tandem::MissionWindow* missions = Tandem::MissionWindow::Instance();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->mViewList.size(), 3u);
    EXPECT_FALSE(log->Contains("无法获得窗口"));
    StopMissions();
}

// The hint follows the missions' claimable count while the window is open, and after a
// reopen (the count may change while the window is closed and deaf).
TEST_F(ReadyWindowTest, MissionHintFollowsTheClaimableCount) {
    auto* launch = Platform::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
    launch->SetEnabled(false);  // its own start-up does not run here
    GameSetup::OnPreInit(*launch);
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    Tandem::MissionMgr& missions = StartMissions(Roster(), {Tandem::MissionType::C_KillBossCount});
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());
    Tandem::EventManager::Broadcast(Tandem::LGEventKillBoss());
    EXPECT_TRUE(win->mGOMissionHint->ActiveSelf());
    missions.CompleteMission(0);
    EXPECT_EQ(missions.CompleteCount, 0);
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());

    Mgr().CloseWindow<ReadyWindow>();
    RunFor(0.35f);
    Tandem::EventManager::Broadcast(Tandem::LGEventKillBoss());
    EXPECT_EQ(missions.CompleteCount, 1);
    win = Open<ReadyWindow>();
    EXPECT_TRUE(win->mGOMissionHint->ActiveSelf());
    StopMissions();
    GameSetup::Forget();
}

TEST_F(ReadyWindowTest, HeroButtonOpensTheHeroBook) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    Click(win->mBtnHero.Get());
    EXPECT_TRUE(Mgr().IsOpen("HeroWindow"));
    EXPECT_TRUE(win->hasOpen);  // the book opens over it
}

// ---- the ways into the optional features --------------------------------------------------

using Flag = bool Tandem::Launch::*;

// The ready window under a launcher (its own start-up does not run) with the game's own
// flags and `flags` on, over the roster's world as the factory provider.
class ReadyFeaturesTest : public ReadyWindowTest {
protected:
    GameLaunch* Launcher(std::initializer_list<Flag> flags) {
        auto* launch = Platform::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        launch->SetEnabled(false);
        GameSetup::OnPreInit(*launch);
        for (Flag flag : flags) launch->*flag = true;
        Tandem::FactoryMgr::Instance().RegFactory(&Roster());
        return launch;
    }

    // The upgrades: a common item for 108.6 coins (then 117.2) and an epic one for 20 diamonds.
    Tandem::UpgradeMgr& StartUpgrades() {
        PylonTest::LoadUpgradeRows({{1, 1, "Common", 100, "0.05", "ConveyorSpeed", 20, "0.1"},
                                    {101, 0, "Epic", 20, "1", "BoostTime", 5, "10"}});
        return Tandem::UpgradeMgr::Create();
    }

    // Achievements of the roster's world: 2 kills anywhere, 1 kill on level 6.
    Tandem::AchievementMgr& StartAchievements() {
        PylonTest::Meta::LoadAchievements(
            "1\t1\tDefeat {0} enemies\t0\t2\t0.1\t1\n"
            "2\t1\tDefeat {0} boss on level 6\t6\t1\t0.2\t1\n");
        return Tandem::AchievementMgr::Create();
    }

    void StartShopAndSpin() {
        Tandem::ShopMgr::Create();
        Tandem::SpinMgr::Create();
    }

    static Tandem::ZrButton* Upgrades(ReadyWindow* w) { return w->mBtnUpgrade.Get(); }
    static Tandem::ZrButton* Shop(ReadyWindow* w) { return w->mBtnShop.Get(); }
    static Tandem::ZrButton* Spin(ReadyWindow* w) { return w->mBtnSpin.Get(); }
    static Tandem::ZrButton* Trophies(ReadyWindow* w) { return w->mBtnAchievement.Get(); }
    static bool Shown(const Tandem::ZrButton* b) {
        return b && b->gameObject().ActiveInHierarchy();
    }
    static bool Shown(const Platform::Handle<Platform::GameObject>& go) {
        return go.Get() && go->ActiveInHierarchy();
    }
    static Platform::Vector2 Place(const Tandem::ZrButton* b) {
        return b->gameObject().GetComponent<Platform::RectTransform>()->AnchoredPosition();
    }
};

// Each feature's button is there exactly while its flag is on, and the shown ones close up:
// rows of two, 120 apart, each row centred under the level, the second row 46 lower.
TEST_F(ReadyFeaturesTest, FeatureButtonsFollowTheFlagsAndCloseUp) {
    using Tandem::Launch;
    using Getter = Tandem::ZrButton* (*)(ReadyWindow*);
    struct Case {
        const char* name;
        bool launcher;
        std::vector<Flag> flags;
        std::vector<std::pair<Getter, Platform::Vector2>> shown;  // in layout order
    };
    const Case cases[] = {
        {"no launcher", false, {}, {}},
        {"the game's own features only", true, {}, {}},
        {"upgrades", true, {&Launch::mEnableUpgrade}, {{Upgrades, {0, 0}}}},
        {"trophies", true, {&Launch::mEnableAchievement}, {{Trophies, {0, 0}}}},
        {"shop and spin",
         true,
         {&Launch::mEnableSpin, &Launch::mEnableShop},
         {{Shop, {-60, 0}}, {Spin, {60, 0}}}},
        {"three",
         true,
         {&Launch::mEnableUpgrade, &Launch::mEnableSpin, &Launch::mEnableAchievement},
         {{Upgrades, {-60, 0}}, {Spin, {60, 0}}, {Trophies, {0, -46}}}},
        {"all",
         true,
         {&Launch::mEnableUpgrade, &Launch::mEnableShop, &Launch::mEnableSpin,
          &Launch::mEnableAchievement},
         {{Upgrades, {-60, 0}}, {Shop, {60, 0}}, {Spin, {-60, -46}}, {Trophies, {60, -46}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.launcher) {
            GameLaunch* launch = Launcher({});
            for (Flag flag : c.flags) launch->*flag = true;
        }
        ReadyWindow* win = OpenReady();
        ASSERT_NE(win, nullptr);
        int shown = 0;
        for (Getter get : {Upgrades, Shop, Spin, Trophies}) shown += Shown(get(win)) ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(c.shown.size()));
        for (const auto& [get, place] : c.shown) {
            ASSERT_TRUE(Shown(get(win)));
            EXPECT_EQ(Place(get(win)).x, place.x);
            EXPECT_EQ(Place(get(win)).y, place.y);
        }
        // The screen of old stays as it was.
        EXPECT_TRUE(Shown(win->mBtnMission.Get()));
        EXPECT_TRUE(Shown(win->mBtnHero.Get()));
        EXPECT_FALSE(Shown(win->mGOUpgradeHint));
        EXPECT_FALSE(Shown(win->mGOAchievementHint));
    }
}

// With every feature on, the buttons stay on the 540 x 960 screen, in the band of the side
// buttons, clear of each other, of the ready window's other controls and of the head-up
// display's counters and profit button.
TEST_F(ReadyFeaturesTest, EveryFeatureOnKeepsTheScreenClear) {
    using Tandem::Launch;
    Launcher({&Launch::mEnableUpgrade, &Launch::mEnableShop, &Launch::mEnableSpin,
              &Launch::mEnableAchievement});
    Open<Tandem::CoinWindow>();
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    auto rectOf = [](const Platform::Transform* t) {
        const auto* rect = t ? t->gameObject().GetComponent<Platform::RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr);
        return rect ? rect->WorldRect() : Platform::Rect{};
    };
    auto overlap = [](const Platform::Rect& a, const Platform::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    const Platform::Transform& ready = win->transform();
    std::vector<std::pair<std::string, Platform::Rect>> others;
    for (const char* path : {"LevelPill", "TxtLevel", "BtnMission", "BtnHero", "BtnSummonHero",
                             "BtnFight", "Finger", "FightFinger"})
        others.emplace_back(path, rectOf(ready.Find(path)));
    const Platform::Transform& hud = Tandem::CoinWindow::Instance()->transform();
    for (const char* path : {"Coin", "Diamond", "BtnProfit"})
        others.emplace_back(path, rectOf(hud.Find(path)));

    const Platform::Rect mission = rectOf(ready.Find("BtnMission"));
    const Platform::Rect hero = rectOf(ready.Find("BtnHero"));
    std::vector<Platform::Rect> features;
    for (Tandem::ZrButton* b : {Upgrades(win), Shop(win), Spin(win), Trophies(win)}) {
        ASSERT_TRUE(Shown(b));
        const Platform::Rect r = rectOf(&b->transform());
        SCOPED_TRACE(b->gameObject().Name());
        EXPECT_GE(r.x, 0.f);
        EXPECT_LE(r.x + r.width, 540.f);
        EXPECT_GE(r.y, hero.y);                                 // not below the side buttons
        EXPECT_LE(r.y + r.height, mission.y + mission.height);  // nor above them
        for (const auto& [name, other] : others) EXPECT_FALSE(overlap(r, other)) << name;
        for (const Platform::Rect& f : features) EXPECT_FALSE(overlap(r, f));
        features.push_back(r);
    }
}

// Each button opens its window over the ready screen; a feature that is off opens nothing.
TEST_F(ReadyFeaturesTest, EachButtonOpensItsWindow) {
    using Tandem::Launch;
    GameLaunch* launch = Launcher({&Launch::mEnableUpgrade, &Launch::mEnableShop,
                                   &Launch::mEnableSpin, &Launch::mEnableAchievement});
    StartUpgrades();
    StartAchievements();
    StartShopAndSpin();
    StartMissions(Roster(), {Tandem::MissionType::C_WinFloor});  // the game's own feature
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    struct Case {
        Tandem::ZrButton* (*button)(ReadyWindow*);
        const char* window;
        void (*close)();
    };
    const Case cases[] = {
        {Upgrades, "UpgradeWindow", [] { Mgr().CloseWindow<Tandem::UpgradeWindow>(); }},
        {Shop, "ShopWindow", [] { Mgr().CloseWindow<Tandem::ShopWindow>(); }},
        {Spin, "SpinWindow", [] { Mgr().CloseWindow<Tandem::SpinWindow>(); }},
        {Trophies, "AchievementWindow", [] { Mgr().CloseWindow<Tandem::AchievementWindow>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_FALSE(Mgr().IsOpen(c.window));
        Click(c.button(win));
        RunFor(0.35f);
        EXPECT_TRUE(Mgr().IsOpen(c.window));
        EXPECT_TRUE(win->hasOpen);  // it opens over the ready screen
        c.close();
        RunFor(0.35f);
        EXPECT_FALSE(Mgr().IsOpen(c.window));
    }
    std::string errors;
    for (const auto& line : log->Lines())
        if (line.level == Platform::LogLevel::Error) errors += line.text + "\n";
    EXPECT_EQ(errors, "");

    // Switched off, a call of the handler (the button is hidden) opens nothing.
    launch->mEnableShop = false;
    win->OnBtnShop();
    RunFor(0.35f);
    EXPECT_FALSE(Mgr().IsOpen("ShopWindow"));
    StopMissions();
}

// The dot on UPGRADES: coins (after the coin account's throttled notice), bought levels and
// diamonds decide it.
TEST_F(ReadyFeaturesTest, UpgradeDotShowsWhileSomethingCanBeBought) {
    Launcher({&Tandem::Launch::mEnableUpgrade});
    Tandem::UpgradeMgr& upgrades = StartUpgrades();
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    SetCoins(0);
    RunFor(0.5f);
    EXPECT_FALSE(Shown(win->mGOUpgradeHint));

    Tandem::CoinMgr::Instance()->AddCoin(150);
    RunFor(0.5f);
    EXPECT_TRUE(Shown(win->mGOUpgradeHint));

    upgrades.GetInfo(1)->Upgrade(false);  // 41.4 coins left; the next level costs 117.2
    EXPECT_NEAR(Coins(), 41.4, 1e-6);
    EXPECT_FALSE(Shown(win->mGOUpgradeHint));  // at once, on the level change

    Data()->AddDiamond(20);  // the epic item
    EXPECT_TRUE(Shown(win->mGOUpgradeHint));
    upgrades.GetInfo(101)->Upgrade(false);
    EXPECT_FALSE(Shown(win->mGOUpgradeHint));

    // A change while the window is closed shows on the next open.
    Mgr().CloseWindow<ReadyWindow>();
    RunFor(0.35f);
    Data()->AddDiamond(100);
    win = Open<ReadyWindow>();
    EXPECT_TRUE(Shown(win->mGOUpgradeHint));
}

// The dot on TROPHIES: on while an achievement can be claimed, off once it is claimed.
TEST_F(ReadyFeaturesTest, TrophyDotShowsWhileAnAchievementCanBeClaimed) {
    Launcher({&Tandem::Launch::mEnableAchievement});
    Tandem::AchievementMgr& achievements = StartAchievements();
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(Shown(win->mGOAchievementHint));
    achievements.AddAchievement(1, 1, 1);
    EXPECT_FALSE(Shown(win->mGOAchievementHint));
    achievements.AddAchievement(1, 1, 1);  // 2 of 2
    EXPECT_TRUE(Shown(win->mGOAchievementHint));
    achievements.GetDataList(1)[0].Complete();
    EXPECT_FALSE(Shown(win->mGOAchievementHint));

    Mgr().CloseWindow<ReadyWindow>();
    RunFor(0.35f);
    achievements.AddAchievement(1, 6, 1);  // the level-6 row, while the window is closed
    win = Open<ReadyWindow>();
    EXPECT_TRUE(Shown(win->mGOAchievementHint));
}

// Managers that exist while their flag is off (tests, tools) give no dots and no buttons.
TEST_F(ReadyFeaturesTest, FlagsOffMeanNoDotsWhateverTheManagersHold) {
    Launcher({});
    StartUpgrades();
    Tandem::AchievementMgr& achievements = StartAchievements();
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    Tandem::CoinMgr::Instance()->AddCoin(1e6);
    RunFor(0.5f);
    achievements.AddAchievement(1, 0, 5);
    EXPECT_FALSE(Shown(Upgrades(win)));
    EXPECT_FALSE(Shown(Trophies(win)));
    EXPECT_FALSE(win->mGOUpgradeHint->ActiveSelf());
    EXPECT_FALSE(win->mGOAchievementHint->ActiveSelf());
}

}  // namespace
}  // namespace Pylon
