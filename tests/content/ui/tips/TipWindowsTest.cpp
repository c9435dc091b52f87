/*
 * Opens the guide, news, gift and chest windows directly with offered tips and checks what they
 * show, what their buttons do and that the tip goes back. The rule behind most cases is ownership:
 * once OpenWindow has been given a tip, the window must return it exactly once, whether it is
 * closed, paid out, replaced or refused. Offer raises the part's curShowCount and the return
 * lowers it, so a count of 0 at the end shows that nothing was lost or returned twice. Rewards are
 * read before the click that pays them, because paying also closes the window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "launch/Launch.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/TipGiftInfo.h"
#include "meta/tips/TipGuideInfo.h"
#include "meta/tips/TipNewsInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"
#include "ui/tips/TipGiftWindow.h"
#include "ui/tips/TipGoldItemWindow.h"
#include "ui/tips/TipGuideWindow.h"
#include "ui/tips/TipNewsWindow.h"

namespace PylonTest {
namespace {

// A player past the interstitials' pacing (the first five minutes, the interval since the last
// one): these tests are about what asks for an interstitial, not about when the service may.
inline void PlayedPastTheInterstitialPacing() {
    Tandem::DataMgr::Instance()->InterstitialGraceSecs = 0;
    Tandem::DataMgr::Instance()->InterstitialMinIntervalSecs = 0;
}

using Tandem::TipGiftWindow;
using Tandem::TipGoldItemWindow;
using Tandem::TipGuideWindow;
using Tandem::TipNewsWindow;

// The windows may break a text into lines. Each break becomes one space, so the result equals the
// table's text only if a break took the place of a space.
std::string Unwrapped(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

std::string TextOf(const Platform::Handle<Platform::Text>& text) {
    return text.Get() ? text.Get()->GetText() : std::string("<missing>");
}

// Looks at the whole hierarchy, so a button under an inactive parent counts as hidden, and so does
// an unbound handle.
bool Shown(const Platform::Handle<Tandem::ZrButton>& button) {
    return button.Get() && button.Get()->gameObject().ActiveInHierarchy();
}

class TipWindowsTest : public WindowWorld {
protected:
    TipWindowsTest() { setup = WindowWorldSetup::Tips(); }
};

// ---- guide tips

TEST_F(TipWindowsTest, AGuideShowsItsTextPictureAndButtonAndOKOpensItsFeature) {
    struct Case {
        size_t row;
        const char* button;
        const char* opens;  // window opened by OK, or null
    };
    // Rows 2 and 3 open no window, yet their button texts differ, so the text cannot be derived
    // from whether a window opens.
    const Case cases[] = {{0, "OK", "MissionWindow"},
                          {1, "GO", "SpinWindow"},
                          {2, "OK", nullptr},
                          {3, "GO", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Tandem::TipGuideInfo* tip = Guide(c.row);
        TipGuideWindow* win = TipGuideWindow::Instance();
        ASSERT_NE(win, nullptr);
        win->OpenWindow(Offer(tip));
        ASSERT_TRUE(Mgr().IsOpen("TipGuideWindow"));
        EXPECT_EQ(win->tipInfo, tip);
        EXPECT_EQ(win->tipGuideInfo, tip);
        EXPECT_EQ(Unwrapped(TextOf(win->txtDesc)), tip->refTipGuide->Desc);
        EXPECT_EQ(TextOf(win->txtBtn), c.button);
        EXPECT_EQ(win->imgIcon->GetSprite().mPath, "RefTextures/Title" + std::to_string(c.row + 1));
        EXPECT_EQ(mTips->tipGuide.curShowCount, 1);

        ClickWhenShown(win->btnOK.Get());
        EXPECT_FALSE(Mgr().IsOpen("TipGuideWindow"));
        EXPECT_EQ(win->tipInfo, nullptr);
        EXPECT_EQ(mTips->tipGuide.curShowCount, 0) << "closing recycles the tip";
        // Both feature windows are checked in every case, which also catches the wrong one
        // opening. Closing them afterwards keeps one case from passing because of the one before
        // it.
        for (const char* feature : {"MissionWindow", "SpinWindow"}) {
            const bool expected = c.opens && std::string(c.opens) == feature;
            EXPECT_EQ(Mgr().IsOpen(feature), expected) << feature;
            Mgr().CloseWindow(feature);
        }
        RunFor(0.5f);
    }
}

TEST_F(TipWindowsTest, AGuideOpensItsFeatureOnlyWhenTheLauncherHasItOn) {
    auto* launch = Platform::GameObject::Create("Launch")->AddComponent<FlagLaunch>();
    struct Case {
        size_t row;
        const char* feature;
        // A pointer to member lets one loop switch a different launcher flag for each case.
        bool Tandem::Launch::*flag;
    };
    const Case cases[] = {{0, "MissionWindow", &Tandem::Launch::mEnableMission},
                          {1, "SpinWindow", &Tandem::Launch::mEnableSpin}};
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.feature) + (on ? " on" : " off"));
            // The flag is set before OK is pressed. With it off, the guide must still close and
            // return its tip, although no feature opens.
            launch->*c.flag = on;
            TipGuideWindow* win = TipGuideWindow::Instance();
            win->OpenWindow(Offer(Guide(c.row)));
            win->OnOKClick();  // no frames: the launcher is never started
            EXPECT_EQ(Mgr().IsOpen(c.feature), on);
            EXPECT_FALSE(Mgr().IsOpen("TipGuideWindow"));
            EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
            Mgr().CloseWindow(c.feature);
        }
    }
}

TEST_F(TipWindowsTest, TheGuideButtonTextFollowsTheFeature) {
    // Types 1, 5 and 7 read GO, the others OK.
    const char* expected[] = {"OK", "GO", "OK", "OK", "OK", "GO", "OK", "GO"};  // types 0..7
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(TipGuideWindow::ButtonText(type), expected[type]) << type;
    }
}

TEST_F(TipWindowsTest, ClosingAGuideOpensNothingAndRecyclesTheTip) {
    TipGuideWindow* win = TipGuideWindow::Instance();
    win->OpenWindow(Offer(Guide(0)));
    ClickWhenShown(win->btnClose.Get());
    EXPECT_FALSE(Mgr().IsOpen("TipGuideWindow"));
    EXPECT_FALSE(Mgr().IsOpen("MissionWindow"));
    EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
    // Returning a tip does not make it available at once: the counter is back at 0 while canUse
    // stays false.
    EXPECT_FALSE(Guide(0)->canUse) << "its rest still runs";
}

TEST_F(TipWindowsTest, TheWindowsRefuseAMissingOrForeignTipAndLoseNothing) {
    TipGuideWindow::Instance()->OpenWindow(nullptr);
    TipNewsWindow::Instance()->OpenWindow(nullptr);
    TipGiftWindow::Instance()->OpenWindow(nullptr);
    TipGoldItemWindow::Instance()->OpenWindow(nullptr);
    EXPECT_EQ(log->Count("tipGuideInfo cant be null", Platform::LogLevel::Error), 1);
    // The news, gift and chest windows log the same text, hence three; the guide window has its
    // own.
    EXPECT_EQ(log->Count("tipGiftInfo cant be null", Platform::LogLevel::Error), 3);

    // A tip of another kind goes straight back to its part.
    TipGuideWindow::Instance()->OpenWindow(Offer(News(0)));
    TipNewsWindow::Instance()->OpenWindow(Offer(Gift(0)));
    TipGiftWindow::Instance()->OpenWindow(Offer(Guide(0)));
    EXPECT_EQ(mTips->tipNews.curShowCount, 0);
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);
    EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
    for (const char* name :
         {"TipGuideWindow", "TipNewsWindow", "TipGiftWindow", "TipGoldItemWindow"}) {
        EXPECT_FALSE(Mgr().IsOpen(name)) << name;
    }
}

TEST_F(TipWindowsTest, ATipHandedToAnOpenWindowReplacesTheOneShown) {
    TipGuideWindow* win = TipGuideWindow::Instance();
    win->OpenWindow(Offer(Guide(0)));
    // The second offer raises the counter to 2; giving back the first tip brings it to 1, which
    // stands for the tip now shown.
    win->OpenWindow(Offer(Guide(2)));
    EXPECT_EQ(mTips->tipGuide.curShowCount, 1) << "the first went back";
    EXPECT_EQ(win->tipGuideInfo, Guide(2));
    EXPECT_EQ(Unwrapped(TextOf(win->txtDesc)), Guide(2)->refTipGuide->Desc);
    // The same window changes its contents, so its name must not be listed twice.
    EXPECT_EQ(Mgr().mOpenWinNames().size(), 1u);
    win->OpenWindow(Guide(2));  // handed over again without a new offer: the shown one goes back
    EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
    // The window still holds the tip although the counter is already 0. Raising it to 1 gives the
    // close below a matching offer to return.
    mTips->tipGuide.ChangeShowCount(1);  // as if it had been offered again
    Mgr().CloseWindow<TipGuideWindow>();
    EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
}

// ---- news

TEST_F(TipWindowsTest, NewsShowsItsHeadlineAndTextAndBothButtonsClose) {
    TipNewsWindow* win = TipNewsWindow::Instance();
    ASSERT_NE(win, nullptr);
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "close");
        // Each pass takes its own news row, because the row used in the first pass can no longer
        // be drawn.
        Tandem::TipNewsInfo* tip = News(ok ? 0 : 1);
        win->OpenWindow(Offer(tip));
        ASSERT_TRUE(Mgr().IsOpen("TipNewsWindow"));
        EXPECT_EQ(TextOf(win->txtNewsTitle), tip->refTipNews->Title);
        EXPECT_EQ(Unwrapped(TextOf(win->txtNewsDesc)), tip->refTipNews->Desc);
        ClickWhenShown(ok ? win->btnOK.Get() : win->btnClose.Get());
        EXPECT_FALSE(Mgr().IsOpen("TipNewsWindow"));
        EXPECT_EQ(mTips->tipNews.curShowCount, 0);
        EXPECT_FALSE(tip->canUse) << "news is never drawn twice";
        EXPECT_EQ(win->tipNewsInfo, nullptr);
    }
}

// ---- cash gift

TEST_F(TipWindowsTest, AGiftShowsItsRewardAndTheVideoOfferAndHidesCollectForTwoSeconds) {
    TipGiftWindow* win = TipGiftWindow::Instance();
    ASSERT_NE(win, nullptr);
    win->OpenWindow(Offer(Gift(0)));
    ASSERT_TRUE(Mgr().IsOpen("TipGiftWindow"));
    EXPECT_GE(win->reward, 2.0 * 60 * 0.1f);
    EXPECT_LE(win->reward, 2.0 * 90 * 0.1f);
    // Whole coins, so the plain amount and the video's ten times it agree on screen.
    EXPECT_EQ(win->reward, std::round(win->reward));
    EXPECT_EQ(TextOf(win->txtTitle), "RANDOM GIFT");
    EXPECT_EQ(TextOf(win->txtAdMul), "x10");
    EXPECT_EQ(Unwrapped(TextOf(win->txtDesc)), "Gift text 1");
    EXPECT_EQ(TextOf(win->txtRewardCount), Tandem::Util::ShortStr(win->reward, false));
    // With a whole reward, say 13, the window shows 13 and 130. A reward of 13.4 could show 13
    // beside 134, which is not ten times 13.
    EXPECT_EQ(TextOf(win->txtADReward), Tandem::Util::ShortStr(win->reward * 10, false));
    EXPECT_EQ(win->imgIcon->GetSprite().mPath, "RefTextures/GiftIcon1");
    EXPECT_TRUE(Shown(win->btnAD)) << "the video is offered at once";
    EXPECT_FALSE(Shown(win->btnOK));
    // The two waits put the moment between 1.9 and 2.1 seconds after opening, so a button that
    // appears too early fails as well as one that is late.
    RunFor(1.9f);
    EXPECT_FALSE(Shown(win->btnOK));
    RunFor(0.2f);
    EXPECT_TRUE(Shown(win->btnOK));
}

TEST_F(TipWindowsTest, CollectPaysTheRewardWithFlyingCoinsAndRecycles) {
    TipGiftWindow* win = TipGiftWindow::Instance();
    win->OpenWindow(Offer(Gift(0)));
    const double reward = win->reward;
    const double before = Coins();
    // Collect cannot be clicked before its two seconds are over.
    RunFor(2.1f);
    ClickWhenShown(win->btnOK.Get());
    EXPECT_DOUBLE_EQ(Coins(), before + reward);
    EXPECT_EQ(flights.size(), 1u);
    // The coins that fly are a fixed ten and say nothing of the amount; the balance checks that.
    EXPECT_EQ(FlownCoins(), 10);
    EXPECT_FALSE(Mgr().IsOpen("TipGiftWindow"));
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);
    EXPECT_EQ(win->tipGiftInfo, nullptr);
}

TEST_F(TipWindowsTest, AWatchedVideoPaysTenTimesAndAnAbandonedOnePaysNothing) {
    TipGiftWindow* win = TipGiftWindow::Instance();
    win->OpenWindow(Offer(Gift(0)));
    const double reward = win->reward;
    const double before = Coins();
    ClickWhenShown(win->btnAD.Get());
    ASSERT_TRUE(Platform::AdService::IsShowingRewarded());
    EXPECT_EQ(Platform::AdService::ShowingPlacement(), "CommonAD_Gift");
    // An abandoned video leaves the window open and the tip on it, so the player can ask for
    // another video with the same reward.
    ASSERT_TRUE(Platform::AdService::EndAd(false));
    EXPECT_DOUBLE_EQ(Coins(), before);
    EXPECT_TRUE(Mgr().IsOpen("TipGiftWindow"));

    ClickWhenShown(win->btnAD.Get());
    ASSERT_TRUE(Platform::AdService::EndAd(true));
    EXPECT_DOUBLE_EQ(Coins(), before + reward * 10);
    // The tenfold amount goes into the balance, not into the number of flying coins.
    EXPECT_EQ(FlownCoins(), 10);
    EXPECT_FALSE(Mgr().IsOpen("TipGiftWindow"));
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);
}

TEST_F(TipWindowsTest, AVideoEndingAfterTheWindowClosedPaysNothing) {
    TipGiftWindow* win = TipGiftWindow::Instance();
    win->OpenWindow(Offer(Gift(0)));
    const double before = Coins();
    ClickWhenShown(win->btnAD.Get());
    // Closes the window under the running video. The reward callback still arrives, and must
    // notice that the gift is gone before it pays or returns anything.
    Mgr().CloseWindow<TipGiftWindow>();
    ASSERT_TRUE(Platform::AdService::EndAd(true));
    EXPECT_DOUBLE_EQ(Coins(), before);
    EXPECT_EQ(flights.size(), 0u);
    EXPECT_EQ(mTips->tipGift.curShowCount, 0) << "recycled once, on the close";
}

TEST_F(TipWindowsTest, CloseTakesNothingAndAReopenedGiftHidesCollectAgain) {
    TipGiftWindow* win = TipGiftWindow::Instance();
    win->OpenWindow(Offer(Gift(0)));
    const double before = Coins();
    RunFor(2.1f);
    ASSERT_TRUE(Shown(win->btnOK));
    ClickWhenShown(win->btnClose.Get());
    EXPECT_DOUBLE_EQ(Coins(), before);
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);

    win->OpenWindow(Offer(Gift(1)));
    EXPECT_FALSE(Shown(win->btnOK)) << "the plain collect waits again";
    // The second opening is left after 1 second and the third follows 0.5 seconds later. A delay
    // still running from the second would end 0.5 seconds into the third, well before the check at
    // 1.5 seconds. The last wait reaches 2.1 seconds, past the third opening's own delay.
    RunFor(1.f);
    Mgr().CloseWindow<TipGiftWindow>();
    RunFor(0.5f);
    win->OpenWindow(Offer(Gift(0)));
    RunFor(1.5f);
    EXPECT_FALSE(Shown(win->btnOK)) << "the delay of the earlier open was stopped";
    RunFor(0.6f);
    EXPECT_TRUE(Shown(win->btnOK));
}

// ---- treasure chest

TEST_F(TipWindowsTest, AChestShowsItsWorthAndSellingPaysItClosesAndShowsAnInterstitial) {
    // Needed before the sale: otherwise the pacing could hold the interstitial back and the last
    // checks would fail for a reason unrelated to the window.
    PlayedPastTheInterstitialPacing();
    TipGoldItemWindow* win = TipGoldItemWindow::Instance();
    ASSERT_NE(win, nullptr);
    // Offer hands back the general tip type. static_cast does not check the object at run time, so
    // the row used here must really be a gift.
    win->OpenWindow(static_cast<Tandem::TipGiftInfo*>(Offer(Gift(2))));
    ASSERT_TRUE(Mgr().IsOpen("TipGoldItemWindow"));
    EXPECT_GE(win->reward, 120.0);
    EXPECT_LE(win->reward, 180.0);
    EXPECT_EQ(TextOf(win->txtTitle), "TREASURE CHEST!");
    EXPECT_EQ(Unwrapped(TextOf(win->txtDesc)),
              "Great, we got a treasure chest. You can get a lot of money by selling it!");
    EXPECT_EQ(TextOf(win->txtCount), Tandem::Util::ShortStr(win->reward, false));
    EXPECT_EQ(win->imgIcon->GetSprite().mPath, "RefTextures/GiftIcon3");

    const double reward = win->reward;
    const double before = Coins();
    ClickWhenShown(win->btnSell.Get());
    EXPECT_DOUBLE_EQ(Coins(), before + reward);
    EXPECT_EQ(flights.size(), 1u);
    EXPECT_EQ(FlownCoins(), 10);
    EXPECT_FALSE(Mgr().IsOpen("TipGoldItemWindow"));
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);
    EXPECT_EQ(win->tipGiftInfo, nullptr);
    // The first check holds for any ad, so the second is needed to tell an interstitial from a
    // rewarded video.
    EXPECT_TRUE(Platform::AdService::IsShowing());
    EXPECT_FALSE(Platform::AdService::IsShowingRewarded()) << "an interstitial";
}

TEST_F(TipWindowsTest, AChestHandedToAnOpenChestWindowReplacesIt) {
    TipGoldItemWindow* win = TipGoldItemWindow::Instance();
    win->OpenWindow(static_cast<Tandem::TipGiftInfo*>(Offer(Gift(2))));
    // Both offers concern one object, so the counter goes from 1 to 2 and back to 1. A window that
    // skipped the return on seeing the same pointer would leave it at 2, and the close below could
    // not bring it to 0.
    win->OpenWindow(
        static_cast<Tandem::TipGiftInfo*>(Offer(Gift(2))));  // the same chest, twice on offer
    EXPECT_EQ(mTips->tipGift.curShowCount, 1)
        << "one chest object, two offers: the first went back";
    EXPECT_EQ(win->tipGiftInfo, Gift(2));
    Mgr().CloseWindow<TipGoldItemWindow>();
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);
}

}  // namespace
}  // namespace PylonTest
