/*
 * Covers the offer to reset a floor for a watched video. SetData fills in the stage, next prestige
 * level, profit and badge; the reset button starts a rewarded ad, and its outcome decides whether
 * a UIEventPrestigeUpgrade is broadcast. The fixture subscribes to that event and records its
 * factory and floor, so a test can tell a reset from none. OpenOffer installs known badges before
 * SetData, which picks one of them, and only then opens the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"
#include "ui/hud/ResetFloorWindow.h"

namespace PylonTest {
namespace {

using Platform::AdService;
using Tandem::ResetFloorWindow;

class ResetFloorWindowTest : public WindowWorld {
protected:
    ResetFloorWindowTest() { setup = WindowWorldSetup::ShopSpin(); }

    void SetUp() override {
        WindowWorld::SetUp();
        // The lambda writes into this fixture, and the subscription is kept in a member so that it
        // lasts through the test.
        mResets = Tandem::EventManager::Subscribe<Tandem::UIEventPrestigeUpgrade>(
            [this](const Tandem::UIEventPrestigeUpgrade& e) {
                resets.push_back({e.mFactoryID, e.mFloorID});
            });
    }
    // The offer with badges "P0" ... "P4".
    ResetFloorWindow* OpenOffer(int32_t factory, int32_t floor, int32_t level, float profit) {
        ResetFloorWindow* win = ResetFloorWindow::Instance();
        EXPECT_NE(win, nullptr);
        if (!win) return nullptr;
        win->mLevelSprites.clear();
        for (int i = 0; i < 5; ++i) {
            win->mLevelSprites.push_back(Platform::Sprite::FromPath("P" + std::to_string(i)));
        }
        win->SetData(factory, floor, level, profit);
        ResetFloorWindow::OpenWindow();
        RunFor(0.35f);
        return win;
    }
    std::vector<std::pair<int32_t, int32_t>> resets;  // UIEventPrestigeUpgrade (factory, floor)
    Platform::Subscription mResets;                   // the resets above, recorded
};

TEST_F(ResetFloorWindowTest, TheOfferShowsTheNextLevelAndItsProfit) {
    struct Case {
        int32_t level;
        float profit;
        const char* next;
        const char* badge;
        const char* profitText;
    };
    // The level passed in is the current one and the window shows the one after it. Profit is a
    // multiplier shown as a gain: (1.25 - 1) * 100 = 25%, and 1 gives 0%. Level 4 would need badge
    // 5, but the list ends at P4, so the text becomes MAX.
    const Case cases[] = {
        {0, 1.25f, "Stage 1", "P1", "Profit + 25%"},
        {2, 2.f, "Stage 3", "P3", "Profit + 100%"},
        {3, 1.f, "Stage 4", "P4", "Profit + 0%"},
        {4, 3.5f, "MAX", "P4", "Profit + 250%"},  // past the last badge the last one stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ResetFloorWindow* win = OpenOffer(2, 7, c.level, c.profit);
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->txtCurStage->GetText(), "Stage 2 - 7");
        EXPECT_EQ(win->txtNextStage->GetText(), c.next);
        EXPECT_EQ(win->txtProfit->GetText(), c.profitText);
        EXPECT_EQ(win->imgIcon->GetSprite().mPath, c.badge);
    }
    // Reaching the last badge is an ordinary case and must not be logged as an error.
    EXPECT_EQ(log->Count("ResetFloorWindow", Platform::LogLevel::Error), 0);
}

TEST_F(ResetFloorWindowTest, MissingBadgesAreReportedNotRead) {
    ResetFloorWindow* win = ResetFloorWindow::Instance();
    ASSERT_NE(win, nullptr);
    win->mLevelSprites.clear();
    // The next level is 0 + 1 = 1, but there is no badge at all to fall back on. The icon stays
    // empty, the stage reads MAX and the error is logged once. The window need not be open for
    // SetData to fill these in.
    win->SetData(1, 1, 0, 1.5f);
    EXPECT_TRUE(win->imgIcon->GetSprite().Empty());
    EXPECT_EQ(win->txtNextStage->GetText(), "MAX");
    EXPECT_EQ(
        log->Count("ResetFloorWindow has no badge for prestige level 1", Platform::LogLevel::Error),
        1);
}

TEST_F(ResetFloorWindowTest, AWatchedVideoResetsTheFloorAndCloses) {
    ResetFloorWindow* win = OpenOffer(3, 9, 1, 1.5f);
    ASSERT_NE(win, nullptr);
    Click(win->btnReset.Get());
    ASSERT_TRUE(AdService::IsShowingRewarded());
    EXPECT_EQ(AdService::ShowingPlacement(), "CommonAD_FloorReset");
    // Starting the video is not enough; the reset waits for its end.
    EXPECT_TRUE(resets.empty());
    // True ends the ad as fully watched. The event then carries factory 3 and floor 9, the values
    // given to SetData, and the window is closed before EndAd returns.
    ASSERT_TRUE(AdService::EndAd(true));
    EXPECT_EQ(resets, (std::vector<std::pair<int32_t, int32_t>>{{3, 9}}));
    EXPECT_FALSE(win->hasOpen);
}

TEST_F(ResetFloorWindowTest, AnAbandonedVideoOrCloseResetsNothing) {
    ResetFloorWindow* win = OpenOffer(3, 9, 1, 1.5f);
    ASSERT_NE(win, nullptr);
    Click(win->btnReset.Get());
    // False ends the ad without the reward. The offer stays open, so the player can try again or
    // close it, and neither path sends the event.
    ASSERT_TRUE(AdService::EndAd(false));
    EXPECT_TRUE(win->hasOpen);
    Click(win->btnClose.Get());
    EXPECT_FALSE(win->hasOpen);
    EXPECT_TRUE(resets.empty());
}

}  // namespace
}  // namespace PylonTest
