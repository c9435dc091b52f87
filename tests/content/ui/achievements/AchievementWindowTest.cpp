/*
 * Opens the achievement window over a small hand-written table and drives it the way a player
 * would: read the list, claim a reward, confirm it, close. The window lists the achievements of
 * the current factory, each cell's view shows and claims one of them, and the manager holds the
 * progress and the profit earned. The fixture loads the rows and creates the manager before any
 * window opens. A separate test checks the wording of the reward on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/DataMgr.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "platform/GameObject.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"
#include "tables/D2TableMgr.h"
#include "ui/achievements/AchievementView.h"
#include "ui/achievements/AchievementWindow.h"

namespace PylonTest {
namespace {

// A player past the interstitials' pacing (the first five minutes, the interval since the last
// one): these tests are about what asks for an interstitial, not about when the service may.
inline void PlayedPastTheInterstitialPacing() {
    // Both limits are set to zero so that the pacing cannot hold back the interstitial the claim
    // test waits for.
    Tandem::DataMgr::Instance()->InterstitialGraceSecs = 0;
    Tandem::DataMgr::Instance()->InterstitialMinIntervalSecs = 0;
}

using Tandem::AchievementMgr;
using Tandem::AchievementView;
using Tandem::AchievementWindow;

// Factory 1 has two achievements, factory 2 one.
constexpr const char* kRows =
    "1\t1\tDefeat {0} enemies\t0\t10\t0.1\t1\n"
    "2\t1\tDefeat {0} on level 6\t6\t4\t0.25\t1.5\n"
    "3\t2\tOther\t0\t5\t1\t1\n";

// The second row shows how a description is filled: its multiplier 1.5 times its count 4 gives the
// 6 enemies in the text, and the other 6 is the level. The first row has multiplier 1 and count
// 10, so it reads 10.
class AchievementWindowTest : public WindowWorld {
protected:
    // Set in the constructor because the test framework builds the fixture before it calls SetUp,
    // where the base class builds its world.
    AchievementWindowTest() { setup = WindowWorldSetup::Missions(); }

    void SetUp() override {
        WindowWorld::SetUp();
        Meta::LoadAchievements(kRows);
        AchievementMgr::Create();
    }

    // The wait of 0.35 s lets the opening run before a test looks at cells or clicks.
    AchievementWindow* OpenAchievements() {
        Mgr().OpenWindow<AchievementWindow>();
        RunFor(0.35f);
        return AchievementWindow::Instance();
    }
    // Cells are counted from 1 here. A cell that does not exist gives null instead of a crash, so
    // callers assert on the result before using it.
    static AchievementView* View(AchievementWindow* win, int n) {
        Platform::GameObject* cell = win->circularScroll->CellAt(n);
        return cell ? cell->GetComponent<AchievementView>() : nullptr;
    }
    static bool Shown(const Platform::Component* c) { return c->gameObject().ActiveSelf(); }
};

TEST_F(AchievementWindowTest, ListsTheCurrentFactorysAchievements) {
    AchievementWindow* win = OpenAchievements();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(log->Contains("AchievementWindow 2"));
    EXPECT_EQ(win->circularScroll->Count(), 2);
    EXPECT_FALSE(win->itemTemplate->ActiveSelf());
    EXPECT_FALSE(win->completePanel->ActiveSelf());
    AchievementView* first = View(win, 1);
    AchievementView* second = View(win, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->txtReward->GetText(), "Every hit pays 10% more");
    EXPECT_EQ(first->txtDesc->GetText(), "Defeat 10 enemies");
    EXPECT_EQ(first->txtFill->GetText(), "0/10");
    EXPECT_EQ(second->txtDesc->GetText(), "Defeat 6 on level 6");  // 1.5 x 4
    // At 0 of 10 the claim button is already visible, together with the marker for a target not
    // yet reached. Being visible therefore does not mean the reward can be claimed.
    EXPECT_TRUE(Shown(first->btnComplete.Get()));
    EXPECT_TRUE(Shown(first->unActive.Get()));  // not reached yet
    EXPECT_FALSE(Shown(first->imgComplete.Get()));

    // The factory changes while the window is open, so it is closed and opened again for the list
    // to be built anew. The cell is also looked up again instead of using the earlier pointers.
    mFactory.mId = 2;  // another factory on the next open
    Mgr().CloseWindow<AchievementWindow>();
    RunFor(0.35f);
    win = OpenAchievements();
    EXPECT_EQ(win->circularScroll->Count(), 1);
    EXPECT_EQ(View(win, 1)->txtDesc->GetText(), "Other");
}

TEST_F(AchievementWindowTest, GetClaimsAReachedAchievementAndAnnouncesIt) {
    PlayedPastTheInterstitialPacing();
    AchievementWindow* win = OpenAchievements();
    ASSERT_NE(win, nullptr);
    AchievementView* first = View(win, 1);
    ASSERT_NE(first, nullptr);
    Click(first->btnComplete.Get());  // below its target: nothing
    EXPECT_FALSE(win->completePanel->ActiveSelf());

    // Progress of 12 passes the target of 10, and the text shows the real value, 12/10, rather
    // than stopping at the target. The view is refreshed explicitly before its text is read.
    AchievementMgr::Instance()->AddAchievement(1, 2, 12);
    first->Refresh();
    EXPECT_EQ(first->txtFill->GetText(), "12/10");
    EXPECT_FALSE(Shown(first->unActive.Get()));
    Click(first->btnComplete.Get());

    EXPECT_EQ(first->data->State(), Tandem::AchievementState::Complete);
    EXPECT_TRUE(win->completePanel->ActiveSelf());
    EXPECT_EQ(win->txtTip->GetText(), "Claimed! Every hit pays 10% more.");
    EXPECT_TRUE(Shown(first->imgComplete.Get()));
    EXPECT_FALSE(Shown(first->btnComplete.Get()));
    // Only the first row has been claimed, so the factory's profit is its 0.1 alone; the 0.25 of
    // the unclaimed second row is not included.
    EXPECT_FLOAT_EQ(AchievementMgr::Instance()->GetProfit(1), 0.1f);

    // OK hides the panel but leaves the window open, and it starts an ordinary interstitial, not a
    // rewarded one. That ad has to be ended before the close button is clicked.
    Click(win->btnOK.Get());
    EXPECT_FALSE(win->completePanel->ActiveSelf());
    EXPECT_TRUE(win->hasOpen);
    ASSERT_TRUE(Platform::AdService::IsShowing());  // OK brings an interstitial
    EXPECT_FALSE(Platform::AdService::IsShowingRewarded());
    ASSERT_TRUE(Platform::AdService::EndAd(true));
    Click(win->btnClose.Get());
    RunFor(0.35f);
    EXPECT_FALSE(Mgr().IsOpen("AchievementWindow"));
}

// Without a factory provider the lookup reports it and the list is empty, not a crash.
TEST_F(AchievementWindowTest, NoFactoryProviderShowsAnEmptyList) {
    // The provider is removed after set-up and before the window opens, because the window asks
    // for the current factory when it builds its list.
    Tandem::FactoryMgr::Instance().RegFactory(nullptr);
    AchievementWindow* win = OpenAchievements();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->circularScroll->Count(), 0);
    EXPECT_TRUE(log->Contains("AchievementWindow 0"));
}

}  // namespace
}  // namespace PylonTest

namespace PylonTest {
namespace {

// The reward in words: what every hit pays more, in whole percents where they are whole.
TEST(AchievementProfitWords, SayWhatEveryHitPays) {
    // The fraction becomes a percentage: 0.1 gives 10%, and 0.025 gives 2.5% with its decimal
    // kept. Values above one are not capped, so 1.5 gives 150%.
    const struct {
        float mProfit;
        const char* mWords;
    } cases[] = {
        {0.05f, "Every hit pays 5% more"},  {0.1f, "Every hit pays 10% more"},
        {0.25f, "Every hit pays 25% more"}, {0.025f, "Every hit pays 2.5% more"},
        {1.5f, "Every hit pays 150% more"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tandem::AchievementView::ProfitWords(c.mProfit), c.mWords) << c.mProfit;
}

}  // namespace
}  // namespace PylonTest
