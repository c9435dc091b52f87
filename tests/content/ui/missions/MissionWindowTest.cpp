#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"
#include "ui/missions/MissionItemView.h"
#include "ui/missions/MissionWindow.h"

namespace PylonTest {
namespace {

using Tandem::EventManager;
using Tandem::MissionItemView;
using Tandem::MissionType;
using Tandem::MissionWindow;
using Tandem::RewardType;

// Three fixed missions (summon 3 for 40 coins, merge 2 for 5 diamonds, summon more later).
constexpr const char* kTable =
    "1\t1\tT_SummonHeroTimes\t3\tSummon {0} heroes\tCoin\t40\n"
    "2\t1\tT_MergeHeroTimes\t2\tMerge {0} times\tDiamond\t5\n"
    "3\t1\tT_SummonHeroTimes\t10\tSummon {0} more\tCoin\t80\n";

class MissionWindowTest : public WindowWorld {
protected:
    MissionWindowTest() { setup = WindowWorldSetup::Missions(); }

    MissionWindow* OpenMissions() {
        LoadMissions(kTable);
        MakeMissions(RewardType::Coin, {MissionType::C_KillBossCount});
        Mgr().OpenWindow<MissionWindow>();
        RunFor(0.35f);  // the pop-in, and the rows' buttons start
        return MissionWindow::Instance();
    }
    static MissionItemView* Row(MissionWindow* win, size_t i) { return win->mViewList.at(i).Get(); }
    static bool Shown(const Tandem::ZrButton* button) { return button->gameObject().ActiveSelf(); }
    static float BodyX(MissionItemView* row) { return row->bg->transform().LocalPosition().x; }
    static void Summons(int n) {
        for (int i = 0; i < n; ++i) EventManager::Broadcast(Tandem::LGEventAddHero(0, i + 1));
    }
};

TEST_F(MissionWindowTest, ShowsOneRowPerSlot) {
    MissionWindow* win = OpenMissions();
    ASSERT_NE(win, nullptr);
    Summons(1);
    EXPECT_TRUE(log->Contains("InitMsg"));
    EXPECT_FALSE(win->itemTemplate->ActiveSelf());
    ASSERT_EQ(win->mViewList.size(), 3u);
    MissionItemView* first = Row(win, 0);
    EXPECT_TRUE(first->gameObject().ActiveInHierarchy());
    EXPECT_EQ(first->txtDesc->GetText(), "Summon 3 heroes");
    EXPECT_EQ(first->txtReward->GetText(), "40");
    EXPECT_NEAR(first->imgFill->FillAmount(), 1.f / 3.f, 1e-6);  // redrawn on the change
    EXPECT_EQ(Row(win, 1)->txtDesc->GetText(), "Merge 2 times");
    EXPECT_EQ(Row(win, 2)->txtDesc->GetText(), "Kill Boss");
    EXPECT_EQ(Row(win, 2)->txtReward->GetText(), "110");
    // The rows stand one under the other.
    EXPECT_GT(first->transform().Position().y, Row(win, 1)->transform().Position().y);
    EXPECT_GT(Row(win, 1)->transform().Position().y, Row(win, 2)->transform().Position().y);
}

// Which button a row offers: CLAIM when done (never the skip, even with a video ready), else the
// video skip when a video is ready, else a dimmed CLAIM.
TEST_F(MissionWindowTest, RowOffersClaimOrVideoSkip) {
    struct Case {
        const char* name;
        int summons;
        bool video;
        bool claimShown, claimInteractable, skipShown;
    } cases[] = {
        {"done, video ready", 3, true, true, true, false},
        {"done, no video", 3, false, true, true, false},
        {"not done, video ready", 1, true, false, false, true},
        {"not done, no video", 1, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Platform::AdService::SetReady(c.video);
        MissionWindow* win = OpenMissions();
        ASSERT_NE(win, nullptr);
        Summons(c.summons);
        MissionItemView* row = Row(win, 0);
        EXPECT_EQ(Shown(row->btnComplete.Get()), c.claimShown);
        if (c.claimShown) {
            EXPECT_EQ(row->btnComplete->IsInteractable(), c.claimInteractable);
        }
        EXPECT_EQ(Shown(row->btnSkip.Get()), c.skipShown);
    }
}

// The claimed row slides out (0.5 s) while the close button does nothing, then the list is
// rebuilt and the row with the next mission slides in from the left (0.5 s).
TEST_F(MissionWindowTest, ClaimSlidesTheRowOutAndTheNextMissionIn) {
    MissionWindow* win = OpenMissions();
    ASSERT_NE(win, nullptr);
    Summons(3);
    const double coins = Coins();
    MissionItemView* row = Row(win, 0);
    Click(row->btnComplete.Get());

    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].currency, Tandem::CurrencyType::Cash);
    EXPECT_EQ(flights[0].count, 20);
    EXPECT_DOUBLE_EQ(Coins(), coins + 40);
    EXPECT_EQ(Tandem::MissionMgr::Instance()->GetMissionData(1)->State(),
              Tandem::MissionState::Complete);
    EXPECT_TRUE(win->inAnim);
    EXPECT_EQ(row->txtDesc->GetText(), "Summon 3 heroes");  // not rebuilt during the slide

    Click(win->btnClose.Get());
    EXPECT_TRUE(win->hasOpen);
    EXPECT_TRUE(log->Contains("OnCloseClick"));
    RunFor(0.25f);
    EXPECT_GT(BodyX(row), 100.f);
    EXPECT_LT(BodyX(row), row->offsetBgX);
    Click(row->btnComplete.Get());  // ignored while sliding
    EXPECT_EQ(flights.size(), 1u);

    RunFor(0.3f);  // the slide-out ends: the row shows mission 3, coming in from the left
    EXPECT_FALSE(win->inAnim);
    EXPECT_EQ(row->txtDesc->GetText(), "Summon 10 more");
    EXPECT_LT(BodyX(row), 0.f);
    Summons(1);  // progress redraws the list; the slide goes on from where it was
    EXPECT_LT(BodyX(row), 0.f);
    RunFor(0.55f);
    EXPECT_FLOAT_EQ(BodyX(row), 0.f);
    EXPECT_FALSE(row->IsSliding());

    Click(win->btnClose.Get());
    RunFor(0.35f);
    EXPECT_FALSE(Mgr().IsOpen("MissionWindow"));
}

TEST_F(MissionWindowTest, DiamondRewardFliesDiamonds) {
    MissionWindow* win = OpenMissions();
    ASSERT_NE(win, nullptr);
    const double diamonds = Diamonds();
    EventManager::Broadcast(Tandem::LGEventMergeHero(0, 3, {1, 2}));
    EventManager::Broadcast(Tandem::LGEventMergeHero(0, 4, {3, 5}));
    Click(Row(win, 1)->btnComplete.Get());
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].currency, Tandem::CurrencyType::Diamond);
    EXPECT_EQ(flights[0].count, 20);
    EXPECT_DOUBLE_EQ(Diamonds(), diamonds + 5);
}

// The skip pays the full reward once the video was watched, and counts one free use of the
// placement in ad-free mode.
TEST_F(MissionWindowTest, SkipByVideoCompletesTheMission) {
    enum class Ending { Watched, Abandoned, AdFree };
    for (Ending ending : {Ending::Watched, Ending::Abandoned, Ending::AdFree}) {
        SCOPED_TRACE(static_cast<int>(ending));
        TearDown();
        SetUp();
        MissionWindow* win = OpenMissions();
        ASSERT_NE(win, nullptr);
        if (ending == Ending::AdFree) Tandem::NoAdMgr::Instance()->NoAd();
        const double coins = Coins();
        MissionItemView* row = Row(win, 0);
        ASSERT_TRUE(Shown(row->btnSkip.Get()));
        Click(row->btnSkip.Get());
        if (ending != Ending::AdFree) {
            ASSERT_TRUE(Platform::AdService::IsShowingRewarded());
            EXPECT_EQ(Platform::AdService::ShowingPlacement(), "CommonAD_MissionSkip");
            ASSERT_TRUE(Platform::AdService::EndAd(ending == Ending::Watched));
        }
        const int used =
            Tandem::NoAdMgr::Instance()->QueryUsedCount(Tandem::CommonAdType::CommonAD_MissionSkip);
        if (ending == Ending::Abandoned) {
            EXPECT_TRUE(flights.empty());
            EXPECT_DOUBLE_EQ(Coins(), coins);
            EXPECT_FALSE(win->inAnim);
            EXPECT_EQ(Tandem::MissionMgr::Instance()->GetMissionData(1)->State(),
                      Tandem::MissionState::Doing);
            continue;
        }
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0].count, 10);
        EXPECT_DOUBLE_EQ(Coins(), coins + 40);
        EXPECT_TRUE(win->inAnim);
        EXPECT_EQ(Tandem::MissionMgr::Instance()->GetMissionData(1)->State(),
                  Tandem::MissionState::Complete);
        EXPECT_EQ(used, ending == Ending::AdFree ? 1 : 0);  // counted only while ad-free
    }
}

// A claim announced for a slot no row shows must not leave the window waiting for a slide.
TEST_F(MissionWindowTest, AClaimNoRowShowsDoesNotLockTheWindow) {
    MissionWindow* win = OpenMissions();
    ASSERT_NE(win, nullptr);
    EventManager::Broadcast(Tandem::LGMissionComplete(7));
    EXPECT_FALSE(win->inAnim);
    Click(win->btnClose.Get());
    RunFor(0.35f);
    EXPECT_FALSE(Mgr().IsOpen("MissionWindow"));
    EXPECT_EQ(EventManager::ListenerCount<Tandem::LGMissionChange>(), 0u);
    EXPECT_EQ(EventManager::ListenerCount<Tandem::LGMissionComplete>(), 0u);
}

TEST_F(MissionWindowTest, ReopeningShowsProgressMadeWhileClosed) {
    MissionWindow* win = OpenMissions();
    ASSERT_NE(win, nullptr);
    Click(win->btnClose.Get());
    RunFor(0.35f);
    Summons(3);
    EventManager::Broadcast(Tandem::LGEventKillBoss());
    Mgr().OpenWindow<MissionWindow>();
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(Row(win, 0)->imgFill->FillAmount(), 1.f);
    EXPECT_TRUE(Row(win, 0)->btnComplete->IsInteractable());
    EXPECT_TRUE(Row(win, 2)->btnComplete->IsInteractable());
}

}  // namespace
}  // namespace PylonTest
