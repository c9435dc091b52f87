/*
 * Opens the prize wheel on small prize tables and follows it from the spin button through the
 * rewarded video and the turn to the payout. SpinOnce drives that path and measures the turn,
 * while LastDrawn reads the drawn prize from the log, so the expected stop and reward can be
 * worked out apart from the window. Angles are compared with AngleGap, since the same direction
 * can be written as -45 or 315. Other tests cover shorter wheels, input during a turn, abandoned
 * videos and a wheel with nothing to win.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/Toast.h"
#include "economy/Util.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"
#include "ui/spin/SpinWindow.h"

namespace PylonTest {
namespace {

using Platform::AdService;
using Tandem::CurrencyType;
using Tandem::SpinWindow;

// Eight prizes: coins on the odd indices, diamonds on the even ones.
constexpr const char* kEightPrizes =
    "1\tCoin\t60\t25\n2\tDiamond\t5\t20\n3\tCoin\t120\t18\n4\tCoin\t300\t12\n"
    "5\tDiamond\t10\t10\n6\tCoin\t600\t8\n7\tDiamond\t30\t4\n8\tCoin\t1800\t3\n";

// An angle in degrees brought into [0, 360).
float Wrap(float degrees) {
    // fmod keeps the sign of its first argument, so -45 stays -45 and needs a full turn added to
    // become 315.
    float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360.f : a;
}

// The distance between two angles, in degrees, at most 180.
float AngleGap(float a, float b) {
    // Takes the shorter way round: for 359 and 1 the wrapped difference is 358, and 360 - 358
    // gives 2.
    const float d = Wrap(a - b);
    return std::min(d, 360.f - d);
}

class SpinWindowTest : public WindowWorld {
protected:
    SpinWindowTest() { setup = WindowWorldSetup::ShopSpin(); }

    // The sprite paths must be set before a test opens the window, because the icon checks compare
    // against them.
    void SetUp() override {
        WindowWorld::SetUp();
        Data()->Sprite_Coin = "RefTextures/Coin";
        Data()->Sprite_Diamond = "RefTextures/Diamond";
    }

    // The index of the last "Get Spin: " line, or -1.
    int LastDrawn() {
        // The log keeps the lines of earlier spins, so the search runs backwards to find the
        // newest draw.
        const auto& lines = log->Lines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            const size_t at = it->text.find("Get Spin: ");
            // The 10 skips the length of "Get Spin: "; stoi then reads the digits and ignores what
            // follows them.
            if (at != std::string::npos) return std::stoi(it->text.substr(at + 10));
        }
        return -1;
    }

    float WheelZ(SpinWindow* win) { return win->spinParent->LocalEulerAngles().z; }

    // Presses spin, watches the video, and follows the turn frame by frame until it ends;
    // returns the degrees turned in all.
    float SpinOnce(SpinWindow* win) {
        Click(win->btnSpin.Get());
        EXPECT_TRUE(AdService::IsShowingRewarded());
        EXPECT_EQ(AdService::ShowingPlacement(), "CommonAD_Spin");
        // Ending the video as watched is what starts the turn, so the starting angle is read after
        // this and before the first frame.
        EXPECT_TRUE(AdService::EndAd(true));
        float turned = 0;
        float last = WheelZ(win);
        // The frame limit keeps a wheel that does not stop from hanging the test; the check after
        // the loop then reports it.
        for (int frame = 0; frame < 400 && win->IsTurning(); ++frame) {
            Frames(1);
            const float now = WheelZ(win);
            // Wrap carries the sum over the zero angle: from 350 to 20 the raw difference is -330,
            // which wraps to 30.
            turned += Wrap(now - last);  // the wheel only turns forward, less than 180 a frame
            last = now;
        }
        EXPECT_FALSE(win->IsTurning());
        return turned;
    }
};

TEST_F(SpinWindowTest, EightPrizesSitOnTheirSegmentsWithIconAndAmount) {
    MakeSpin(kEightPrizes);
    SpinWindow* win = Open<SpinWindow>();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->viewList.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Tandem::SpinView& view = win->viewList[i];
        ASSERT_NE(view.spinInfo, nullptr);
        // Prize indices start at 1 and views at 0, so view i holds prize i + 1.
        EXPECT_EQ(view.spinInfo->refSpin->Index, static_cast<int>(i) + 1);
        // Eight prizes share the circle at 360 / 8 = 45 degrees. View 3 has angle -135, which may
        // be read back from the transform as 225, hence AngleGap for the comparison below.
        EXPECT_FLOAT_EQ(view.angle, -45.f * static_cast<float>(i));
        EXPECT_LT(AngleGap(view.ItemGO->transform().LocalEulerAngles().z, view.angle), 0.01f);
        EXPECT_TRUE(view.ItemGO->ActiveSelf());
    }
    // Coins show their worth in income, diamonds their plain count.
    EXPECT_EQ(win->viewList[0].txtCount->GetText(), Tandem::Util::ShortStr(150.0, false));
    EXPECT_EQ(win->viewList[0].imgIcon->GetSprite().mPath, "RefTextures/Coin");
    EXPECT_EQ(win->viewList[7].txtCount->GetText(), "4.5K");
    EXPECT_EQ(win->viewList[6].txtCount->GetText(), "30");
    EXPECT_EQ(win->viewList[6].imgIcon->GetSprite().mPath, "RefTextures/Diamond");
}

TEST_F(SpinWindowTest, AShorterWheelSpreadsItsPrizesAndHidesTheRestOfTheSegments) {
    MakeSpin(
        "1\tCoin\t60\t1\n2\tDiamond\t5\t1\n3\tCoin\t120\t1\n4\tCoin\t300\t1\n"
        "5\tDiamond\t10\t1\n6\tCoin\t600\t1\n");
    SpinWindow* win = Open<SpinWindow>();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->viewList.size(), 8u);
    for (size_t i = 0; i < 6; ++i) {
        // The step follows the number of prizes, not the eight views: 360 / 6 = 60 degrees.
        EXPECT_FLOAT_EQ(win->viewList[i].angle, -60.f * static_cast<float>(i));
        EXPECT_TRUE(win->viewList[i].ItemGO->ActiveSelf());
    }
    // The two spare views stay in viewList without a prize, so code walking the list must expect a
    // null spinInfo.
    for (size_t i = 6; i < 8; ++i) {
        EXPECT_FALSE(win->viewList[i].ItemGO->ActiveSelf());
        EXPECT_EQ(win->viewList[i].spinInfo, nullptr);
    }
}

// Spin after spin: the wheel turns 1080 degrees plus the way from where it stands to the drawn
// prize, stops with that prize at the zero angle, and pays it once, flying coins or diamonds.
TEST_F(SpinWindowTest, EverySpinStopsOnTheDrawnPrizeAndPaysItOnce) {
    MakeSpin(kEightPrizes);
    SpinWindow* win = Open<SpinWindow>();
    ASSERT_NE(win, nullptr);
    std::set<CurrencyType> kinds;
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        // Zeroing both balances and the flights lets each pass compare absolute amounts with this
        // spin's prize.
        SetCoins(0);
        SetDiamonds(0);
        flights.clear();
        const float before = WheelZ(win);
        const float turned = SpinOnce(win);

        const int index = LastDrawn();
        const Tandem::SpinInfo* prize = Tandem::SpinMgr::Instance()->GetSpinInfo(index);
        ASSERT_NE(prize, nullptr);
        const float angle = win->viewList[static_cast<size_t>(index - 1)].angle;
        // The starting angle is subtracted because the wheel keeps its position between spins.
        // From 0 to prize 3 at -90 it turns 90 + 1080 = 1170 and stops at 90. From there to prize
        // 2 at -45 it turns 45 - 90 + 1080 = 1035 and stops at 45. The tolerance is wider than for
        // the stop because the turn is a sum of many float differences.
        EXPECT_NEAR(turned, -angle - before + 1080.f, 0.5f);
        EXPECT_LT(AngleGap(WheelZ(win) + angle, 0), 0.05f);  // the prize at the top

        if (prize->refSpin->Reward == Tandem::RewardType::Diamond) {
            EXPECT_DOUBLE_EQ(Data()->mDiamond(), prize->refSpin->Value);
            EXPECT_DOUBLE_EQ(Coins(), 0);
            // Diamonds fly in the number won, while coins fly in a fixed number whatever the
            // amount paid.
            EXPECT_EQ(flights,
                      (std::vector<Flight>{{CurrencyType::Diamond, prize->refSpin->Value}}));
        } else {
            EXPECT_DOUBLE_EQ(Coins(), 2.5 * prize->refSpin->Value);
            EXPECT_DOUBLE_EQ(Data()->mDiamond(), 0);
            EXPECT_EQ(flights,
                      (std::vector<Flight>{{CurrencyType::Cash, SpinWindow::kCoinFlyCount}}));
        }
        // The checks above do not end the test on failure, so an empty list must be handled before
        // flights[0] is read.
        kinds.insert(flights.empty() ? CurrencyType::Cash : flights[0].currency);
        RunFor(0.5f);  // nothing more is paid afterwards
        EXPECT_EQ(flights.size(), 1u);
    }
    EXPECT_EQ(kinds.size(), 2u) << "the seed should give both coin and diamond prizes";
}

// The prizes read upright on every segment, before and after a spin, and the stop says
// what was won.
TEST_F(SpinWindowTest, PrizesReadUprightAndTheStopSaysWhatWasWon) {
    MakeSpin(kEightPrizes);
    SpinWindow* win = Open<SpinWindow>();
    ASSERT_NE(win, nullptr);
    auto expectUpright = [win] {
        for (const Tandem::SpinView& view : win->viewList) {
            if (!view.ItemGO->ActiveSelf()) continue;
            // EulerAngles, unlike the local angles used for the segments, includes the rotation of
            // the parents. A zero here means the text cancels both its segment's angle and the
            // wheel's.
            EXPECT_LT(AngleGap(view.txtCount->transform().EulerAngles().z, 0), 0.05f);
            EXPECT_LT(AngleGap(view.imgIcon->transform().EulerAngles().z, 0), 0.05f);
        }
    };
    expectUpright();
    SpinOnce(win);
    RunFor(0.1f);
    expectUpright();
    const Tandem::SpinInfo* prize = Tandem::SpinMgr::Instance()->GetSpinInfo(LastDrawn());
    ASSERT_NE(prize, nullptr);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), SpinWindow::WonText(*prize));
    const bool diamond = prize->refSpin->Reward == Tandem::RewardType::Diamond;
    // "diamond" is also part of "diamonds", so the check holds for a prize of one as well as for
    // more.
    EXPECT_NE(toasts.back().find(diamond ? "diamond" : "coins"), std::string::npos)
        << toasts.back();
}

TEST(SpinWonText, NamesTheAmountAndTheCurrency) {
    Tandem::RefSpin row;
    // The prize is built from the row's address before the row is filled, so WonText must read the
    // values when called. The row has to outlive the prize.
    const Tandem::SpinInfo prize(&row);
    row.Reward = Tandem::RewardType::Diamond;
    row.Value = 5;
    EXPECT_EQ(SpinWindow::WonText(prize), "You won 5 diamonds!");
    row.Value = 1;
    EXPECT_EQ(SpinWindow::WonText(prize), "You won 1 diamond!");
}

TEST_F(SpinWindowTest, SpinAndCloseDoNothingWhileTheWheelTurns) {
    MakeSpin(kEightPrizes);
    SetCoins(0);
    SetDiamonds(0);
    SpinWindow* win = Open<SpinWindow>();
    ASSERT_NE(win, nullptr);
    // The steps of SpinOnce are written out here because that helper would run the turn to its
    // end.
    Click(win->btnSpin.Get());
    ASSERT_TRUE(AdService::EndAd(true));
    RunFor(1.f);
    ASSERT_TRUE(win->IsTurning());
    Click(win->btnSpin.Get());
    EXPECT_FALSE(AdService::IsShowing());
    Click(win->btnClose.Get());
    EXPECT_TRUE(win->hasOpen);
    // A reward arriving while the wheel turns does not start another turn.
    win->StartSpin();
    EXPECT_EQ(log->Count("Get Spin: "), 1);
    // The drawn kind is not looked up, so the sum covers both currencies at once.
    EXPECT_DOUBLE_EQ(Coins() + Data()->mDiamond(), 0);  // paid only when the wheel stops

    // Together with the first second this makes 3.2 seconds, enough for the turn to end and close
    // to work again.
    RunFor(2.2f);
    EXPECT_FALSE(win->IsTurning());
    EXPECT_EQ(flights.size(), 1u);
    Click(win->btnClose.Get());
    EXPECT_FALSE(win->hasOpen);
}

TEST_F(SpinWindowTest, AnAbandonedVideoTurnsNothing) {
    MakeSpin(kEightPrizes);
    SpinWindow* win = Open<SpinWindow>();
    ASSERT_NE(win, nullptr);
    Click(win->btnSpin.Get());
    // False ends the video without a reward, so neither a draw nor a payout may follow.
    ASSERT_TRUE(AdService::EndAd(false));
    RunFor(0.5f);
    EXPECT_FALSE(win->IsTurning());
    EXPECT_EQ(log->Count("Get Spin: "), 0);
    EXPECT_TRUE(flights.empty());
}

TEST_F(SpinWindowTest, AWheelWithNothingToWinAsksForNoVideo) {
    // Both prizes have zero in the last column, which leaves nothing to draw. The button must find
    // that out before it asks for a video, or the player would watch one for nothing.
    MakeSpin("1\tCoin\t60\t0\n2\tDiamond\t5\t0\n");
    SpinWindow* win = Open<SpinWindow>();
    ASSERT_NE(win, nullptr);
    Click(win->btnSpin.Get());
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_EQ(log->Count("SpinWindow: the wheel has no prize to win", Platform::LogLevel::Warning),
              1);
    EXPECT_FALSE(win->IsTurning());
}

}  // namespace
}  // namespace PylonTest
