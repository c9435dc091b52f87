/*
 * Opens the ready screen over a real roster and checks it from the player's side: what the summon
 * button offers, what a click does, and how the tutorial fingers, level text and mission hint
 * react. Input goes in through button clicks, direct roster calls or broadcast events, and the
 * results are read from the window's widgets, the roster, the coins and the ad service. The window
 * listens only while it is open, so several tests close and reopen it. Tests that need missions
 * start and stop them through the two helpers further down.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/FightWindowFixture.h"
#include "battle/GameLaunch.h"
#include "battle/ReadyWindow.h"
#include "core/LGEventFloorUnlock.h"
#include "core/LGEventKillBoss.h"
#include "core/LGMissionHint.h"
#include "core/Simulation.h"
#include "economy/FactoryMgr.h"
#include "economy/GameSubStatus.h"
#include "meta/MissionMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/CommonBtn.h"
#include "ui/MissionWindow.h"

namespace Pylon {
namespace {

using Platform::AdService;
using Tandem::CheckStatus;
using Tandem::CommonAdType;

class ReadyWindowTest : public PylonTest::FightWindowTest {
protected:
    // The roster is asked for first so that it is in place when the window opens. A gtest ASSERT
    // cannot be used in a function that returns a value, so this one only records the failure and
    // each caller must stop on null itself.
    ReadyWindow* OpenReady() {
        Roster();
        ReadyWindow* win = Open<ReadyWindow>();
        EXPECT_NE(win, nullptr);
        return win;
    }
    static Tandem::CommonBtn* Summon(ReadyWindow* win) { return win->mBtnSummonHero.Get(); }
    static bool BadgeShown(ReadyWindow* win) { return Summon(win)->goADInfo->ActiveSelf(); }
    static bool Interactable(ReadyWindow* win) { return Summon(win)->btnMain->IsInteractable(); }
};

// What the summon button offers and what a click on it does, by the player's situation. The
// first-run roster has one hero; the first paid summon costs 22.5.
TEST_F(ReadyWindowTest, SummonButtonFallsBackToAVideoWhenCoinsAreShort) {
    // Paid takes the coins at once. Video gives the hero only after a rewarded ad has ended well.
    // VideoPaidAtOnce gives it with no ad and no coins, but uses up one of the day's free summons.
    // Nothing leaves heroes and coins as they were.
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
        // Each row needs a world of its own: heroes, coins, the ad-free state and the used-up
        // count would otherwise carry over into the next row.
        TearDown();
        SetUp();
        AdService::SetReady(c.videoReady);
        ReadyWindow* win = OpenReady();
        ASSERT_NE(win, nullptr);
        if (c.adFree) Tandem::NoAdMgr::Instance()->NoAd();
        // The flag is part of the loop condition, so rows without it skip the loop. The others
        // raise the count by one until it reaches the default limit, whatever that limit is.
        for (int i = 0; c.limitUsedUp && i < Data()->mDefaultAdLimitCount; ++i) {
            Tandem::NoAdMgr::Instance()->IncLimitCount(CommonAdType::CommonAD_Runner, 1);
        }
        SetCoins(c.coins);
        // Called by hand because the coin account's notice is throttled and no frames run here to
        // deliver it.
        win->Refresh();

        // The status speaks of the coins alone: it stays Fail_CoinNotEnough even when a video
        // makes the button usable. Whether a click can do anything is told by the interactable
        // state.
        EXPECT_EQ(Summon(win)->mCheckResult.mCheckStatus, c.status);
        EXPECT_EQ(Summon(win)->mAdType, CommonAdType::CommonAD_Runner);
        // The label shows 22.5 rounded up to 23, while the paid row below is charged the exact
        // 22.5.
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
                // True means the video was watched to its end, and only then does the hero arrive.
                // The coins stay at 5, since the video replaces the price.
                ASSERT_TRUE(AdService::EndAd(true));
                EXPECT_EQ(Roster().mHeroNum(), heroes + 1);
                EXPECT_DOUBLE_EQ(Coins(), c.coins);
                EXPECT_TRUE(log->Contains("SuccessAD adType CommonAD_Runner"));
                break;
            case Outcome::VideoPaidAtOnce:
                EXPECT_FALSE(AdService::IsShowing());
                EXPECT_EQ(Roster().mHeroNum(), heroes + 1);
                EXPECT_DOUBLE_EQ(Coins(), c.coins);
                // The free summon counts against the day's limit although no ad was shown, which
                // is how the last row's limit comes to be reached in play.
                EXPECT_EQ(
                    Tandem::NoAdMgr::Instance()->QueryUsedCount(CommonAdType::CommonAD_Runner), 1);
                break;
            case Outcome::Nothing:
                EXPECT_EQ(Roster().mHeroNum(), heroes);
                EXPECT_DOUBLE_EQ(Coins(), c.coins);
                EXPECT_FALSE(AdService::IsShowing());
                break;
        }
        // No outcome of the button shows a message, not even a refused click; the message belongs
        // to the direct paid call tested further down.
        EXPECT_TRUE(toasts.empty());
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
    // The summon level is checked along with the heroes, because a raised level with no new hero
    // would be a change too.
    EXPECT_EQ(Roster().mSummonLV(), 1);
}

TEST_F(ReadyWindowTest, PaidSummonWithTooFewCoinsChangesNothingAndSaysSo) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    SetCoins(5);
    // Called directly, since with 5 coins the button would lead to a video and not to a payment.
    // The method therefore has to check the price itself and not rely on the button's state.
    win->OnSummonHero(false);
    EXPECT_EQ(Roster().mHeroNum(), 1);
    EXPECT_DOUBLE_EQ(Coins(), 5.0);
    EXPECT_EQ(toasts, std::vector<std::string>{"Check Failed!"});
}

TEST_F(ReadyWindowTest, FullRosterShowsMaxAndRefusesTheSummon) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    // Far more than a summon costs, so a full roster is the only thing left that can refuse one.
    SetCoins(1e6);
    win->Refresh();
    EXPECT_TRUE(Interactable(win));
    // Heroes summoned elsewhere (debug, flying rewards) fill the roster; the button follows.
    while (Roster().mHeroNum() < Roster().mHeroMaxNum()) Roster().OnSuccessUpSummon(1, 0);
    // Refresh is not called after the heroes are added, so the button must have followed the
    // roster by itself. The full roster wins over the coins: the status is Fail_MAX and no video
    // is offered.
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
    // Brings the account from 5 to 105, above the 22.5 of the first summon. The window is not
    // refreshed by hand in this test, so the button changes only if the notice reaches it.
    Tandem::CoinMgr::Instance()->AddCoin(100);
    RunFor(0.5f);
    EXPECT_TRUE(Summon(win)->mCheckResult.mSuccess);
    EXPECT_TRUE(Interactable(win));
}

// The guide level names the step that is due: 1 summon, 2 merge, 3 fight, and 4 when all are done.
// It moves on only when the due step is carried out, and each finger shows only during its own
// step.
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
    // The pointer must be taken again after a reopen, as the window may be a new object.
    win = Open<ReadyWindow>();

    SetCoins(100);
    win->Refresh();
    Click(Summon(win)->btnMain.Get());  // step 1: the first-run hero (slot 3) and this one (slot 1)
    EXPECT_EQ(Data()->mGuideLevel(), 2);
    EXPECT_FALSE(win->mFinger->ActiveSelf());

    const auto& heroes = Roster().mHeros();
    // Stops the test before the two indexed reads below if the summon did not add its hero.
    ASSERT_EQ(heroes.size(), 2u);
    // The merge goes straight to the roster and not through the window, yet the guide and the
    // fight finger must follow it. Do not index the list as before after this call, since the
    // merge changes it.
    ASSERT_TRUE(Roster().MergeHero(heroes[1].get(), heroes[0].get()).mSuccess);  // step 2
    EXPECT_EQ(Data()->mGuideLevel(), 3);
    EXPECT_TRUE(win->mFightFinger->ActiveSelf());

    Click(win->mBtnFight.Get());  // step 3
    EXPECT_EQ(Data()->mGuideLevel(), 4);
    EXPECT_FALSE(win->mFinger->ActiveSelf());
    EXPECT_FALSE(win->mFightFinger->ActiveSelf());
    EXPECT_EQ(Data()->SubStatus(), Tandem::GameSubStatus::Running);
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
    // The number is how many missions can be claimed: 2 shows the hint and 0 hides it again.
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
    // The texts are read from the closed window, with no frame run since the close. They keep
    // their old values because neither event was heard.
    EXPECT_EQ(win->mTxtLevel->GetText(), "LEVEL 1");
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());
    // Shows that the listener was really taken off and is not just ignoring events.
    EXPECT_EQ(Tandem::EventManager::ListenerCount<Tandem::LGMissionHint>(), 0u);
}

// The missions as the launcher makes them, paid in coins, over the roster's income, with
// only the generated kinds the test names.
Tandem::MissionMgr& StartMissions(Pylon::FactoryDataMgr& roster,
                                  std::vector<Tandem::MissionType> kinds) {
    // The registry keeps a plain pointer to the roster, so StopMissions has to take it back before
    // the roster goes away.
    Tandem::FactoryMgr::Instance().RegIncome(&roster);
    Tandem::MissionMgr& missions = Tandem::MissionMgr::Create();
    missions.mDefaultRewardType = Tandem::RewardType::Coin;
    missions.mRandomTypeList = std::move(kinds);
    // One scheduler tick by hand, without a whole frame, so that work waiting for the next tick is
    // done before the test looks at the missions.
    Tandem::Simulation::Tick();
    return missions;
}

// The order matters: ClearMsg needs the live instance, so it comes before the destruction. Call
// this at the end of each test that used StartMissions, or the missions and the income source stay
// registered.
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
    // One row for each of the three kinds passed to StartMissions.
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
    // With a single kind, one boss kill is enough to make a mission claimable, so the count moves
    // between 0 and 1.
    Tandem::MissionMgr& missions = StartMissions(Roster(), {Tandem::MissionType::C_KillBossCount});
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());
    Tandem::EventManager::Broadcast(Tandem::LGEventKillBoss());
    EXPECT_TRUE(win->mGOMissionHint->ActiveSelf());
    // Claiming the only finished mission takes the count back to 0, and the hint must go without a
    // refresh.
    missions.CompleteMission(0);
    EXPECT_EQ(missions.CompleteCount, 0);
    EXPECT_FALSE(win->mGOMissionHint->ActiveSelf());

    Mgr().CloseWindow<ReadyWindow>();
    RunFor(0.35f);
    // The missions hear this kill but the closed window does not.
    Tandem::EventManager::Broadcast(Tandem::LGEventKillBoss());
    EXPECT_EQ(missions.CompleteCount, 1);
    win = Open<ReadyWindow>();
    // No event arrives after the reopen, so the window must read the count for itself when it
    // opens.
    EXPECT_TRUE(win->mGOMissionHint->ActiveSelf());
    StopMissions();
    // Undoes what OnPreInit recorded, so the launcher made here is not left behind for the next
    // test.
    GameSetup::Forget();
}

TEST_F(ReadyWindowTest, HeroButtonOpensTheHeroBook) {
    ReadyWindow* win = OpenReady();
    ASSERT_NE(win, nullptr);
    Click(win->mBtnHero.Get());
    // No frames run after the click, so the book has to be open by the time the click returns.
    EXPECT_TRUE(Mgr().IsOpen("HeroWindow"));
    EXPECT_TRUE(win->hasOpen);  // the book opens over it
}

}  // namespace
}  // namespace Pylon
