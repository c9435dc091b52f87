/*
 * Checks that the shipped mission and achievement tables load without logged errors and that their
 * rows hold usable values. SetUp points the resource root at the real assets and fills the two
 * static cache maps, and the tests then walk those maps row by row. Both tests end by looking up a
 * missing key, which must give null and leave a line in the log.
 */
#include <gtest/gtest.h>

#include <set>

#include "meta/achievements/RefAchievement.h"
#include "meta/missions/MissionType.h"
#include "meta/missions/RefMission.h"
#include "platform/Resources.h"
#include "platform/RoutineHost.h"
#include "support/HeadlessFixture.h"
#include "tables/BaseRefDataMgr.h"

namespace PylonTest {
namespace {

using Tandem::RefAchievement;
using Tandem::RefMission;

// The shipped tables, loaded as the launcher loads them: from their default paths.
class MetaTablesTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Resources::SetRoot(PYLON_ASSETS);
        // The host is local and gets no Update call, so the tests count on both loads having
        // finished inside Start.
        Platform::RoutineHost host;
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(RefMission::cacheMap));
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(RefAchievement::cacheMap));
    }
};

TEST_F(MetaTablesTest, ShippedMissionsAreWellFormedFixedMissions) {
    EXPECT_EQ(Tandem::BaseRefDataMgr::DefaultPath<RefMission>(), "refdata/mission");
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
    ASSERT_GE(RefMission::cacheMap.Size(), 3u);  // at least the three slots' worth
    std::set<Tandem::MissionType> firstThree;
    for (const auto& [id, row] : RefMission::cacheMap) {
        SCOPED_TRACE(id);
        EXPECT_EQ(row.MissionId, id);
        EXPECT_TRUE(Tandem::IsCounterMission(row.Type));
        EXPECT_GT(row.Condition, 0);
        EXPECT_GT(row.RewardValue, 0);
        EXPECT_FALSE(row.Desc.empty());
        EXPECT_TRUE(row.Reward == Tandem::RewardType::Coin ||
                    row.Reward == Tandem::RewardType::DynamicCoin);
        if (firstThree.size() < 3) firstThree.insert(row.Type);
    }
    EXPECT_EQ(firstThree.size(), 3u) << "the first offers fill all three slots";
    EXPECT_EQ(RefMission::GetRef(1)->Type, Tandem::MissionType::T_SummonHeroTimes);
    // The unknown id comes last because this lookup writes to the same log that the error count
    // above reads.
    EXPECT_EQ(RefMission::GetRef(999), nullptr);
    EXPECT_TRUE(log->Contains("error RefMission key:999"));
}

TEST_F(MetaTablesTest, ShippedAchievementsHaveReachableTargets) {
    EXPECT_EQ(Tandem::BaseRefDataMgr::DefaultPath<RefAchievement>(), "refdata/achievement");
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
    ASSERT_GE(RefAchievement::cacheMap.Size(), 1u);
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        SCOPED_TRACE(index);
        EXPECT_EQ(row.FactoryID, 1);
        // A target of 0 would make the achievement completable before the player has done
        // anything.
        EXPECT_GT(row.Target(), 0);
        EXPECT_GT(row.Profit, 0.f);
        EXPECT_NE(row.Desc.find("{0}"), std::string::npos);
    }
    EXPECT_EQ(RefAchievement::GetRef(77), nullptr);
    EXPECT_TRUE(log->Contains("error RefAchievement key:77"));
}

}  // namespace
}  // namespace PylonTest
