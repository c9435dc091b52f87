/*
 * Drives the window that offers the income of the time away, at 1.1 coins a second, and checks
 * each way out of it. An offer is seconds times income: closing pays nothing, a watched video pays
 * it twice, and diamonds pay it three times. Collecting uses the offer up, so a further collect
 * does nothing until OpenWindow makes a new one.
 */
#include <gtest/gtest.h>

#include "platform/services/AdService.h"
#include "platform/ui/Text.h"
#include "support/WindowWorld.h"
#include "ui/offline/OfflineWindow.h"

namespace PylonTest {
namespace {

using Tandem::OfflineWindow;

class OfflineWindowTest : public WindowWorld {
protected:
    OfflineWindowTest() { setup = WindowWorldSetup::Economy(); }

    // Offers `seconds` of income and lets the window's pop-in end.
    OfflineWindow* Offer(int64_t seconds) {
        // The instance is there before the window is first opened. The check is EXPECT with a
        // return, because gtest's fatal ASSERT cannot be used in a method that returns a value.
        OfflineWindow* win = OfflineWindow::Instance();
        EXPECT_NE(win, nullptr);
        if (!win) return nullptr;
        win->OpenWindow(seconds);
        RunFor(0.35f);
        return win;
    }
    static bool Open() { return Mgr().IsOpen("OfflineWindow"); }
    static std::string Text(const Platform::Handle<Platform::Text>& t) {
        return t.Get() ? t->GetText() : std::string("<none>");
    }
};

TEST_F(OfflineWindowTest, NothingToOfferOpensNothing) {
    Offer(0);
    EXPECT_FALSE(Open());
    mIncome.mPerSec = 0;
    Offer(300);
    EXPECT_FALSE(Open()) << "no income";
    // The income is put back first, so that only the negative time can be what refuses the offer.
    mIncome.mPerSec = 1.1;
    Offer(-20);
    EXPECT_FALSE(Open());
}

TEST_F(OfflineWindowTest, ShowsTheIncomeOfTheTimeAwayAndHidesDiamondsUnlessShown) {
    OfflineWindow* win = Offer(300);
    ASSERT_TRUE(Open());
    EXPECT_DOUBLE_EQ(win->reward, 330);
    EXPECT_EQ(Text(win->txtCount), "330");
    ASSERT_NE(win->btnDiamond.Get(), nullptr);
    EXPECT_FALSE(win->btnDiamond->gameObject().ActiveSelf());
    EXPECT_TRUE(win->btnAD->gameObject().ActiveSelf());

    Mgr().CloseWindow<OfflineWindow>();
    RunFor(0.35f);
    Data()->mEnableDiamond = true;
    // 7200 x 1.1 = 7920, shown shortened. The window takes the seconds as given and does not cut a
    // long absence.
    Offer(7200);
    EXPECT_EQ(Text(win->txtCount), "7.92K");
    EXPECT_TRUE(win->btnDiamond->gameObject().ActiveSelf());
    EXPECT_EQ(Text(win->txtCost), "50");
}

TEST_F(OfflineWindowTest, CloseCollectsNothingAndAsksForAnInterstitial) {
    OfflineWindow* win = Offer(300);
    Click(win->btnClose.Get());
    EXPECT_FALSE(Open());
    EXPECT_DOUBLE_EQ(Coins(), 0);
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(log->Count("DataMgr  ShowInterstitialAD "), 1);
}

TEST_F(OfflineWindowTest, WatchedVideoCollectsDoubleAndCloses) {
    OfflineWindow* win = Offer(600);
    Click(win->btnAD.Get());
    ASSERT_TRUE(Platform::AdService::IsShowingRewarded());
    EXPECT_EQ(Platform::AdService::ShowingPlacement(), "CommonAD_Offline");
    EXPECT_TRUE(Open()) << "nothing is paid before the video ends";
    EXPECT_DOUBLE_EQ(Coins(), 0);
    ASSERT_TRUE(Platform::AdService::EndAd(true));
    Frames(1);
    // 600 s x 1.1 = 660, doubled for the video.
    EXPECT_NEAR(Coins(), 1320, 1e-6);
    EXPECT_EQ(FlightCounts(), (std::vector<int>{20}));
    EXPECT_FALSE(Open());
}

TEST_F(OfflineWindowTest, AbandonedVideoPaysNothingAndKeepsTheOffer) {
    OfflineWindow* win = Offer(300);
    Click(win->btnAD.Get());
    ASSERT_TRUE(Platform::AdService::EndAd(false));
    Frames(1);
    EXPECT_DOUBLE_EQ(Coins(), 0);
    EXPECT_TRUE(Open());
}

TEST_F(OfflineWindowTest, DiamondsShortOfTheCostOnlyShowTheTip) {
    Data()->mEnableDiamond = true;
    // One short of the cost of 50, the closest amount that must still be refused.
    Data()->AddDiamond(49);
    OfflineWindow* win = Offer(300);
    Click(win->btnDiamond.Get());
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not much diamonds"}));
    EXPECT_TRUE(Open());
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 49);
    EXPECT_DOUBLE_EQ(Coins(), 0);
}

TEST_F(OfflineWindowTest, DiamondsBuyTheTripleCollect) {
    Data()->mEnableDiamond = true;
    Data()->AddDiamond(50);
    OfflineWindow* win = Offer(300);
    Click(win->btnDiamond.Get());
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 0);
    // 300 s x 1.1 = 330, three times over; the 50 diamonds are used up exactly.
    EXPECT_NEAR(Coins(), 990, 1e-6);
    EXPECT_EQ(FlightCounts(), (std::vector<int>{20}));
    EXPECT_FALSE(Open());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(OfflineWindowTest, AnOfferIsPaidOnce) {
    Data()->mEnableDiamond = true;
    Data()->AddDiamond(100);
    OfflineWindow* win = Offer(100);
    // Called directly instead of through the buttons, so that the repeated calls reach the window
    // even after the first one has paid. Only that first call counts: 100 s x 1.1 x 2 = 220.
    win->Collect(2);
    win->Collect(2);
    win->OnDiamondClick();
    EXPECT_NEAR(Coins(), 220, 1e-6);
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 100) << "no diamonds taken for a paid offer";
    EXPECT_EQ(flights.size(), 1u);
    // A new offer can be collected again.
    Mgr().CloseWindow<OfflineWindow>();
    RunFor(0.35f);
    // The new offer adds 110 x 3 = 330 to the 220 already paid.
    Offer(100)->Collect(3);
    EXPECT_NEAR(Coins(), 220 + 330, 1e-6);
}

}  // namespace
}  // namespace PylonTest
