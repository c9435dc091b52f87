#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/windows/EndWindow.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "meta/rate/RateMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"

namespace Pylon {
namespace {

// A player past the interstitials' pacing (the first five minutes, the interval since the last
// one): these tests are about what asks for an interstitial, not about when the service may.
inline void PlayedPastTheInterstitialPacing() {
    Tandem::DataMgr::Instance()->InterstitialGraceSecs = 0;
    Tandem::DataMgr::Instance()->InterstitialMinIntervalSecs = 0;
}

using Platform::AdService;
using Tandem::GameSubStatus;

TEST(EndWindowDial, NeedleAngleGivesTheMultiplier) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float degrees;
        double multi;
    } cases[] = {
        {90, 2.0},
        {0, 3.5},
        {180, 2.0},
        {270, 5.0},
        {-90, 5.0},  // the edge cases
        {30, 3.0},
        {-30, 4.0},
        {45, 2.75},
        {-45, 4.25},  // linear between
        {135, 2.0},
        {179.9f, 2.0},  // left of +90: x2
        {-135, 5.0},
        {181, 5.0},
        {225, 5.0},  // right of -90: x5
        {360, 3.5},
        {450, 2.0},
        {-270, 2.0},
        {630, 5.0},
        {-720, 3.5},  // any turn
        {std::nanf(""), 2.0},
        {inf, 2.0},
        {-inf, 2.0},  // bad angles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(EndWindow::MultiOfAngle(c.degrees), c.multi, 1e-5);
    }
}

TEST(EndWindowDial, MultiplierStaysBetweenTwoAndFiveAllRound) {
    for (float degrees = -720; degrees <= 720; degrees += 0.5f) {
        const double multi = EndWindow::MultiOfAngle(degrees);
        ASSERT_GE(multi, EndWindow::kMinMulti) << degrees;
        ASSERT_LE(multi, EndWindow::kMaxMulti) << degrees;
    }
}

class EndWindowTest : public PylonTest::WindowWorld {
protected:
    EndWindowTest() { setup = PylonTest::WindowWorldSetup::Fight(); }

    // A fight that landed `attack` points has ended with `status`; the end window is open.
    EndWindow* OpenAfterFight(int attack, GameSubStatus status = GameSubStatus::EndSuccess) {
        Roster().mTotalAttack = attack;
        Data()->ChangeStatus(status);
        EndWindow* win = Open<EndWindow>();
        EXPECT_NE(win, nullptr);
        return win;
    }
    // Stops the swing and holds the needle at `degrees`.
    static void HoldNeedle(EndWindow* win, float degrees) {
        Platform::Transform* needle = &win->mHandle->transform();
        Platform::Tween::KillTarget(needle);
        needle->SetLocalEulerAngles({0, 0, degrees});
    }
};

TEST_F(EndWindowTest, ShowsTheRewardAndTheDialReward) {
    EndWindow* win = OpenAfterFight(37);
    ASSERT_NE(win, nullptr);
    EXPECT_DOUBLE_EQ(win->mRewardCoins, 185.0);
    EXPECT_EQ(win->mTxtReward->GetText(), "185");
    EXPECT_TRUE(win->mHintSuccess->ActiveSelf());
    EXPECT_FALSE(win->mHintFail->ActiveSelf());
    struct Case {
        float degrees;
        double multi;
        const char* text;
    } cases[] = {{90, 2.0, "370"}, {0, 3.5, "648"}, {45, 2.75, "509"}, {-90, 5.0, "925"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        HoldNeedle(win, c.degrees);
        Frames(1);
        EXPECT_NEAR(win->mRewardMulti, c.multi, 1e-5);
        EXPECT_EQ(win->mTxtAdReward->GetText(), c.text);
    }
}

TEST_F(EndWindowTest, NeedleSwingsOverTheWholeDialWhileOpen) {
    EndWindow* win = OpenAfterFight(37);
    ASSERT_NE(win, nullptr);
    double low = 10, high = 0;
    for (int i = 0; i < 240; ++i) {  // 4 s: more than a full swing both ways
        Frames(1);
        low = std::min(low, win->mRewardMulti);
        high = std::max(high, win->mRewardMulti);
    }
    EXPECT_LT(low, 2.1);
    EXPECT_GT(high, 4.9);
}

TEST_F(EndWindowTest, CollectPaysTheRewardOnceAndReturnsToReady) {
    Roster();
    SetCoins(10);
    EndWindow* win = OpenAfterFight(37);
    ASSERT_NE(win, nullptr);
    Click(win->mBtnRestart.Get());
    EXPECT_DOUBLE_EQ(Coins(), 10 + 185.0);
    EXPECT_EQ(Data()->SubStatus(), GameSubStatus::Ready);
    EXPECT_FALSE(win->hasOpen);
    EXPECT_EQ(FlightCounts(), std::vector<int>{EndWindow::kCoinFlyCount});
    EXPECT_TRUE(log->Contains("EndWindow collect 185"));

    // The button is gone with the window; a direct second press pays nothing either.
    win->OnRestart();
    win->OnBtnAD();
    EXPECT_DOUBLE_EQ(Coins(), 10 + 185.0);
    EXPECT_FALSE(AdService::IsShowing());
}

TEST_F(EndWindowTest, LostFightPaysForItsDamageToo) {
    Roster();
    SetCoins(0);
    EndWindow* win = OpenAfterFight(8, GameSubStatus::EndFail);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->mHintSuccess->ActiveSelf());
    EXPECT_TRUE(win->mHintFail->ActiveSelf());
    // A defeat says how to win next time; without upgrades, merging is the way.
    ASSERT_NE(win->mTxtFailHint.Get(), nullptr);
    EXPECT_TRUE(win->mTxtFailHint->gameObject().ActiveInHierarchy());
    EXPECT_EQ(win->mTxtFailHint->GetText(), EndWindow::kFailHint);
    EXPECT_NE(win->mTxtFailHint->GetText().find("Merge"), std::string::npos);
    Click(win->mBtnRestart.Get());
    EXPECT_DOUBLE_EQ(Coins(), 40.0);
}

TEST_F(EndWindowTest, AWonFightShowsNoDefeatHint) {
    EndWindow* win = OpenAfterFight(8);
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->mTxtFailHint.Get(), nullptr);
    EXPECT_FALSE(win->mTxtFailHint->gameObject().ActiveInHierarchy());
}

// The needle used to swing on during the video, and the value paid was the one it showed at the
// video's end: the player pressed on one multiplier and got another.
TEST_F(EndWindowTest, VideoPaysTheRewardTimesTheDialWhereItWasPressed) {
    Roster();
    SetCoins(0);
    EndWindow* win = OpenAfterFight(37);
    ASSERT_NE(win, nullptr);
    HoldNeedle(win, -45);
    Frames(1);
    Click(win->mBtnAD.Get());
    ASSERT_TRUE(AdService::IsShowingRewarded());
    EXPECT_EQ(AdService::ShowingPlacement(), "CommonAD_Multi");
    EXPECT_TRUE(win->IsDialFrozen());
    EXPECT_DOUBLE_EQ(Coins(), 0.0);  // nothing before the video has been watched
    const float pressedAt = win->mHandle->transform().LocalEulerAngles().z;
    RunFor(0.5f);  // the needle stands still meanwhile
    EXPECT_FLOAT_EQ(win->mHandle->transform().LocalEulerAngles().z, pressedAt);
    win->mHandle->transform().SetLocalEulerAngles({0, 0, 90});  // nor does a moved needle count
    Frames(1);
    EXPECT_NEAR(win->mRewardMulti, 4.25, 1e-5);
    EXPECT_EQ(win->mTxtAdReward->GetText(), "787");
    ASSERT_TRUE(AdService::EndAd(true));
    EXPECT_DOUBLE_EQ(Coins(), 185.0 * 4.25);
    EXPECT_EQ(Data()->SubStatus(), GameSubStatus::Ready);
    EXPECT_FALSE(win->hasOpen);
    EXPECT_EQ(FlightCounts(), std::vector<int>{EndWindow::kAdCoinFlyCount});
}

TEST_F(EndWindowTest, AbandonedVideoPaysNothingAndCollectStillWorks) {
    Roster();
    SetCoins(0);
    EndWindow* win = OpenAfterFight(37);
    ASSERT_NE(win, nullptr);
    Click(win->mBtnAD.Get());
    ASSERT_TRUE(AdService::EndAd(false));
    EXPECT_DOUBLE_EQ(Coins(), 0.0);
    EXPECT_TRUE(win->hasOpen);
    EXPECT_EQ(Data()->SubStatus(), GameSubStatus::EndSuccess);
    Click(win->mBtnRestart.Get());
    EXPECT_DOUBLE_EQ(Coins(), 185.0);
}

TEST_F(EndWindowTest, VideoEndingAfterACollectPaysNothingMore) {
    Roster();
    SetCoins(0);
    EndWindow* win = OpenAfterFight(37);
    ASSERT_NE(win, nullptr);
    win->OnBtnAD();
    ASSERT_TRUE(AdService::IsShowingRewarded());
    win->OnRestart();  // collected while the video plays
    ASSERT_TRUE(AdService::EndAd(true));
    EXPECT_DOUBLE_EQ(Coins(), 185.0);
    EXPECT_TRUE(log->Contains("EndWindow video reward ignored"));
}

TEST_F(EndWindowTest, CollectShowsAnInterstitialOnlyAfterTheRatingPrompt) {
    PlayedPastTheInterstitialPacing();
    Roster();
    Tandem::RateMgr& rate = Tandem::RateMgr::Create();
    EndWindow* win = OpenAfterFight(3);
    ASSERT_NE(win, nullptr);
    Click(win->mBtnRestart.Get());
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_FALSE(log->Contains("DataMgr  ShowInterstitialAD "));

    rate.mKeyIsShowRateWindow->Val(true);  // the prompt has been shown once
    win = OpenAfterFight(3);
    Click(win->mBtnRestart.Get());
    EXPECT_TRUE(log->Contains("DataMgr  ShowInterstitialAD "));
    EXPECT_TRUE(AdService::IsShowing());
    Tandem::RateMgr::DestroyInstance();
}

// The record belongs to the rating manager: without one the prompt counts as never shown,
// whatever the store holds under its key.
TEST_F(EndWindowTest, WithoutTheRatingManagerCollectShowsNoInterstitial) {
    Roster();
    Tandem::LocalSave::SetBool(Tandem::RateMgr::kKeyIsShowRateWindow, true);
    Tandem::RateMgr::DestroyInstance();
    EXPECT_FALSE(EndWindow::RatePromptShown());
    EndWindow* win = OpenAfterFight(3);
    ASSERT_NE(win, nullptr);
    Click(win->mBtnRestart.Get());
    EXPECT_TRUE(win->IsPaid());
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_FALSE(log->Contains("DataMgr  ShowInterstitialAD "));
}

// The reward on offer is stored with the fight's end and cleared by its payment, so that a game
// that quits with the window open can pay it at its next start.
TEST_F(EndWindowTest, TheRewardOnOfferIsStoredUntilPaid) {
    FactoryDataMgr& roster = Roster();
    SetCoins(0);
    OpenAfterFight(37);
    EXPECT_DOUBLE_EQ(roster.PendingReward(), 185.0);
    EXPECT_DOUBLE_EQ(Tandem::LocalSave::GetDouble("FactoryDataMgr_FightReward", -1), 185.0);
    EndWindow* win = EndWindow::Instance();
    Click(win->mBtnRestart.Get());
    EXPECT_DOUBLE_EQ(roster.PendingReward(), 0.0);
    EXPECT_DOUBLE_EQ(Coins(), 185.0);
}

TEST_F(EndWindowTest, EachOpeningPaysItsOwnReward) {
    Roster();
    SetCoins(0);
    EndWindow* win = OpenAfterFight(10);
    Click(win->mBtnRestart.Get());
    win = OpenAfterFight(20);
    Click(win->mBtnRestart.Get());
    EXPECT_DOUBLE_EQ(Coins(), 150.0);
}

}  // namespace
}  // namespace Pylon
