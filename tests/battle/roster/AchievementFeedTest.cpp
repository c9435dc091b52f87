#include <gtest/gtest.h>

#include <vector>

#include "battle/GameLaunch.h"
#include "battle/roster/AchievementFeed.h"
#include "core/BaseSend.h"
#include "core/BroadcastCallBack.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "meta/achievements/AchievementData.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "platform/Prefs.h"
#include "support/WindowWorld.h"
#include "tables/D2TableMgr.h"

namespace Pylon {
namespace {

// The feed over the fight windows' world, with achievements of the roster's world: 3 kills on
// any level, one on level 6, one on level 7, and one of another world.
class AchievementFeedTest : public PylonTest::WindowWorld {
protected:
    AchievementFeedTest() { setup = PylonTest::WindowWorldSetup::Fight(); }

    void SetUp() override {
        WindowWorld::SetUp();
        PylonTest::Meta::LoadAchievements(
            "1\t1\tDefeat {0} enemies\t0\t3\t0.1\t1\n"
            "2\t1\tDefeat {0} boss on level 6\t6\t1\t0.2\t1\n"
            "3\t1\tDefeat {0} boss on level 7\t7\t1\t0.2\t1\n"
            "4\t2\tDefeat {0} elsewhere\t0\t1\t0.2\t1\n");
        achievements = &Tandem::AchievementMgr::Create();
        mCanCompleteHeard = Tandem::Send::Subscribe(
            Tandem::SendType::AchievementCanComplete, [this](Tandem::MsgArgs args) {
                const int32_t* fac = Tandem::BroadcastCallBack::Arg<int32_t>(args, 0);
                canComplete.push_back(fac ? *fac : -1);
            });
    }

    void TearDown() override {
        mCanCompleteHeard.Reset();
        WindowWorld::TearDown();
    }

    Platform::Subscription mCanCompleteHeard;  // the messages recorded in canComplete

    static void Kill(int32_t n) { Tandem::EventManager::Broadcast(Tandem::LGEventKillEnemy(n)); }
    Tandem::AchievementData& Row(int32_t world, size_t i) {
        return achievements->GetDataList(world).at(i);
    }

    Tandem::AchievementMgr* achievements = nullptr;
    std::vector<int32_t> canComplete;  // factory ids of the AchievementCanComplete messages
};

// Kills count on the level the roster is at: the every-level row and that level's row, not
// another level's, not another world's; the counts are stored at once.
TEST_F(AchievementFeedTest, KillsCountForTheLevelTheyFellOn) {
    for (int i = 1; i < 6; ++i) Roster().UpMainLevel();
    ASSERT_EQ(Roster().mMainLV(), 6);
    AchievementFeed& feed = AchievementFeed::Create();

    Kill(2);
    EXPECT_EQ(Row(1, 0).CurValue(), 2);
    EXPECT_EQ(Row(1, 1).CurValue(), 2);  // past its target of 1: the surplus is kept
    EXPECT_TRUE(Row(1, 1).CanComplete());
    EXPECT_EQ(Row(1, 2).CurValue(), 0);
    EXPECT_EQ(Row(2, 0).CurValue(), 0);
    EXPECT_EQ(canComplete, std::vector<int32_t>{1});
    EXPECT_EQ(Platform::Prefs::GetInt("AchievementCurValue_1", -1), 2);
    EXPECT_EQ(feed.mKillsCounted, 2);

    Roster().UpMainLevel();
    Kill(1);
    EXPECT_EQ(Row(1, 0).CurValue(), 3);
    EXPECT_EQ(Row(1, 2).CurValue(), 1);
    EXPECT_EQ(canComplete, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(achievements->GetCanCompleteCount(1), 3);

    Kill(0);  // nothing died
    EXPECT_EQ(feed.mKillsCounted, 3);
}

// A second feed (a second logic set-up) takes over: a kill is counted once.
TEST_F(AchievementFeedTest, ANewFeedReplacesTheOld) {
    Roster();
    AchievementFeed::Create();
    AchievementFeed& second = AchievementFeed::Create();
    Kill(1);
    EXPECT_EQ(Row(1, 0).CurValue(), 1);
    EXPECT_EQ(second.mKillsCounted, 1);
    second.ClearMsg();
    Kill(1);
    EXPECT_EQ(Row(1, 0).CurValue(), 1);
}

// The game's logic set-up starts the feed exactly when the achievements are on.
TEST_F(AchievementFeedTest, StartUpFeedsOnlyWithTheAchievementsOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        TearDown();
        SetUp();
        auto* launch = Platform::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        launch->SetEnabled(false);
        GameSetup::OnPreInit(*launch);
        launch->mEnableMission = false;  // no mission manager in this world
        launch->mEnableAchievement = on;
        GameSetup::OnInitLogic(*launch);  // creates the roster
        Kill(1);
        EXPECT_EQ(Row(1, 0).CurValue(), on ? 1 : 0);
        if (on) {
            EXPECT_EQ(Tandem::FactoryMgr::Instance().CurFacID(), 1);
        }
        GameSetup::Forget();
    }
}

}  // namespace
}  // namespace Pylon
