/*
 * Checks that the play statistics are counted from game events and status changes, are written to
 * the preferences and are read back by the next manager. Each test boots the data manager, creates
 * the statistics manager and compares its counters after a scripted round. Play time is the
 * exception, since it is read from the data manager's own counter.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "meta/stats/StatsMgr.h"
#include "platform/Prefs.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

using Tandem::EventManager;
using Tandem::StatsMgr;

class StatsMgrTest : public HeadlessFixture {
protected:
    // ClearMsg ends the event subscriptions before the manager is destroyed, so no later broadcast
    // reaches a dead object. The base world goes last.
    void TearDown() override {
        if (StatsMgr* stats = StatsMgr::Find()) stats->ClearMsg();
        StatsMgr::DestroyInstance();
        HeadlessFixture::TearDown();
    }
    static StatsMgr& Boot() {
        Tandem::DataMgr::Instance()->Init();
        return StatsMgr::Create();
    }
    // One of each event the statistics count.
    static void PlayARound(int bestLevel, int& level) {
        // Each fight passes through Running before its end status, giving one win and one loss a
        // round.
        Tandem::DataMgr* data = Tandem::DataMgr::Instance();
        data->ChangeStatus(Tandem::GameSubStatus::Running);
        data->ChangeStatus(Tandem::GameSubStatus::EndSuccess);
        data->ChangeStatus(Tandem::GameSubStatus::Running);
        data->ChangeStatus(Tandem::GameSubStatus::EndFail);
        EventManager::Broadcast(Tandem::LGEventKillBoss());
        EventManager::Broadcast(Tandem::LGEventAddHero(0, 7));
        // Set before the merge is broadcast, so a level source asked during that event already
        // gives the new level.
        level = bestLevel;
        EventManager::Broadcast(Tandem::LGEventMergeHero(0, 8, {6, 7}));
        // The arguments are new balance, old balance and difference. A round earns 50 and spends
        // 20, so two rounds give 100 and 40.
        EventManager::Broadcast(Tandem::LGCoinChange(150, 100, 50));
        EventManager::Broadcast(Tandem::LGCoinChange(130, 150, -20));
        EventManager::Broadcast(Tandem::LGRVRewardUser(Tandem::CommonAdType::CommonAD_Offline));
    }
};

TEST_F(StatsMgrTest, CountsFromTheGamesEventsAndKeepsThemAcrossARestart) {
    int level = 0;
    StatsMgr& stats = Boot();
    stats.SetBestHeroLevelSource([&level] { return level; });
    PlayARound(4, level);
    PlayARound(3, level);  // a lower level later does not lower the best
    EXPECT_EQ(stats.FightsWon(), 2);
    EXPECT_EQ(stats.FightsLost(), 2);
    EXPECT_EQ(stats.BossesBeaten(), 2);
    EXPECT_EQ(stats.Summons(), 2);
    EXPECT_EQ(stats.Merges(), 2);
    EXPECT_EQ(stats.BestHeroLevel(), 4);
    EXPECT_DOUBLE_EQ(stats.CoinsEarned(), 100);
    EXPECT_DOUBLE_EQ(stats.CoinsSpent(), 40);
    EXPECT_EQ(stats.VideosWatched(), 2);
    EXPECT_EQ(Platform::Prefs::GetInt(StatsMgr::kKeyFightsWon), 2);

    // The next run reads the same store; the old manager no longer counts.
    StatsMgr& again = StatsMgr::Create();
    stats.ClearMsg();
    EXPECT_EQ(again.FightsWon(), 2);
    EXPECT_DOUBLE_EQ(again.CoinsSpent(), 40);
    // The new manager was given no level source, so this 4 can only come from the store.
    EXPECT_EQ(again.BestHeroLevel(), 4);
    // One boss on top of the stored 2 gives 3, counted by the new manager alone.
    EventManager::Broadcast(Tandem::LGEventKillBoss());
    EXPECT_EQ(again.BossesBeaten(), 3);
}

TEST_F(StatsMgrTest, PlayTimeIsTheStatusMachinesCount) {
    StatsMgr& stats = Boot();
    Tandem::DataMgr::Instance()->mKeyPlaySeconds->Val(125);
    EXPECT_DOUBLE_EQ(stats.PlaySeconds(), 125);
}

}  // namespace
}  // namespace PylonTest
