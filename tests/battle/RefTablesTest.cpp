/*
 * Checks how rows of the hero, floor and enemy tables are found for a key that is present, beyond
 * the table, zero, or asked of an empty table. The first fixture's tests load small generated
 * tables into the static cacheMap of each row type and query them through GetRef and GetBossRef.
 * The second fixture loads the game's own tables instead and checks that their data meets what
 * those lookups need, such as keys without gaps. Both share the same caches, so teardown empties
 * them after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/GameSetup.h"
#include "battle/roster/RefEnemy.h"
#include "battle/roster/RefFloor.h"
#include "battle/roster/RefHero.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/RoutineHost.h"
#include "support/BattleTables.h"
#include "tables/BaseRefDataMgr.h"

namespace Pylon {
namespace {

class RefTablesTest : public ::testing::Test {
protected:
    void TearDown() override { Tables::ClearBattleTables(); }
};

TEST_F(RefTablesTest, PresentKeyGivesTheSharedRow) {
    Tables::LoadHeroText(Tables::HeroTable(1, 20));
    RefPtr<RefHero> a = RefHero::GetRef(5);
    RefPtr<RefHero> b = RefHero::GetRef(5);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a.get(), RefHero::cacheMap.Find(5));
    EXPECT_EQ(a->MaxHP, 50);
    EXPECT_EQ(a->PrefabName, "H5");
    // Writes reach the cache, as the boss set-up relies on.
    a->Attack = 99;
    EXPECT_EQ(RefHero::cacheMap.Find(5)->Attack, 99);
}

// A key past the last row wraps as (key - 1) rem rows + 1. With 20 rows, 21 gives row 1, 40 gives
// 39 rem 20 + 1 = row 20, and 23 gives row 3. Only the key field differs from the template row.
TEST_F(RefTablesTest, KeyBeyondTheTableGivesAFreshCopyWithItsOwnKey) {
    Tables::LoadHeroText(Tables::HeroTable(1, 20));
    RefPtr<RefHero> wrapped = RefHero::GetRef(21);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->HeroLevel, 21);
    EXPECT_EQ(wrapped->PrefabName, "H1");
    EXPECT_EQ(wrapped->MaxHP, 10);
    // The asked key goes into the copy only; written into the cached row, it would leave level 1
    // calling itself 21.
    EXPECT_EQ(RefHero::cacheMap.Find(1)->HeroLevel, 1);
    // Each wrapped lookup makes another copy, so unlike with a present key, a write to one result
    // is not seen by the next caller.
    EXPECT_NE(wrapped.get(), RefHero::GetRef(21).get());

    RefPtr<RefHero> forty = RefHero::GetRef(40);
    ASSERT_TRUE(forty);
    EXPECT_EQ(forty->HeroLevel, 40);
    EXPECT_EQ(forty->PrefabName, "H20");
    EXPECT_EQ(RefHero::GetRef(23)->Attack, 3);
}

TEST_F(RefTablesTest, KeyZeroAndEmptyTablesLogAndGiveNull) {
    Tables::LoadHeroText(Tables::HeroTable(1, 20));
    // Zero stays zero instead of wrapping onto a row, and since no row has that key the lookup
    // fails with an error.
    EXPECT_EQ(RefHero::Loop2RealID(0), 0);
    {
        Platform::ScopedCapture log;
        EXPECT_FALSE(RefHero::GetRef(0));
        EXPECT_EQ(log->Count("error RefMap key:0", Platform::LogLevel::Error), 1);
    }
    Tables::ClearBattleTables();
    // With no rows there is nothing to divide by, so the key comes back unchanged and the lookup
    // then misses.
    EXPECT_EQ(RefFloor::Loop2RealID(7), 7);
    Platform::ScopedCapture log;
    EXPECT_FALSE(RefFloor::GetRef(7));
    EXPECT_TRUE(log->Contains("error RefMap key:7"));
    EXPECT_EQ(RefHero::MaxRefHeroLevel(), 0);
}

TEST_F(RefTablesTest, MaxHeroLevelIgnoresLineOrder) {
    Tables::LoadHeroText(Tables::HeroTable(1, 20, /*reversed=*/true));
    // The cache iterates in line order, so neither end of it can be relied on to hold the highest
    // level; here the first row is 20 and the last is 1.
    EXPECT_EQ(RefHero::cacheMap.begin()->first, 20);
    EXPECT_EQ(RefHero::MaxRefHeroLevel(), 20);
}

// The same wrap holds for the other row types, each with its own key field: floor 6 of 4 rows
// gives 5 rem 4 + 1 = 2, and enemy 5 of 3 rows gives 4 rem 3 + 1 = 2.
TEST_F(RefTablesTest, FloorAndEnemyKeysAreWrittenIntoCopies) {
    Tables::LoadFloorText(Tables::FloorTable(4));
    RefPtr<RefFloor> floor = RefFloor::GetRef(6);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->FloorLevel, 6);
    EXPECT_EQ(floor->PrefabName, "F2");

    Tables::LoadEnemyText(Tables::EnemyTable(3, {}));
    RefPtr<RefEnemy> enemy = RefEnemy::GetRef(5);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->EnemyID, 5);
    EXPECT_EQ(enemy->PrefabName, "E2");
}

TEST_F(RefTablesTest, BossTemplatesRepeatBeyondTheAuthoredBosses) {
    // Enemies 1..3 and bosses at 6 and 12: six rows, so a plain wrap of 1018 would land on
    // ordinary enemy 4 (missing). Boss levels past the table take the boss rows in turn.
    Tables::LoadEnemyText(Tables::EnemyTable(3, {6, 12}));
    // A boss row's id is 1000 plus its level. This one is in the table, so the shared row is
    // returned, not a copy.
    RefPtr<RefEnemy> six = RefEnemy::GetBossRef(6, 6);
    ASSERT_TRUE(six);
    EXPECT_EQ(six.get(), RefEnemy::cacheMap.Find(1006));

    struct Case {
        int level;
        const char* prefab;
    };
    // Level 18 is the third boss, and with two boss rows (3 - 1) rem 2 = 0 picks the first, B6.
    // Level 24 gives 3 rem 2 = 1, so B12; 30 and 66 give 0 again.
    for (Case c : {Case{18, "B6"}, Case{24, "B12"}, Case{30, "B6"}, Case{66, "B6"}}) {
        Platform::ScopedCapture log;
        RefPtr<RefEnemy> boss = RefEnemy::GetBossRef(c.level, 6);
        ASSERT_TRUE(boss) << c.level;
        EXPECT_EQ(boss->PrefabName, c.prefab) << c.level;
        EXPECT_EQ(boss->EnemyID, 1000 + c.level);
        // Choosing a template must not go through a failed lookup, which would log an error for a
        // level that is quite normal.
        EXPECT_EQ(log->Count("error RefMap key"), 0);
    }
    EXPECT_EQ(RefEnemy::cacheMap.Find(1006)->EnemyID, 1006);
}

TEST_F(RefTablesTest, BossWithoutBossRowsFallsBackToThePlainWrap) {
    Tables::LoadEnemyText(Tables::EnemyTable(4, {}));
    RefPtr<RefEnemy> boss = RefEnemy::GetBossRef(6, 6);  // 1006 wraps onto (1005 rem 4) + 1 = 2
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->PrefabName, "E2");
    EXPECT_EQ(boss->EnemyID, 1006);
}

TEST_F(RefTablesTest, MissingColumnsGiveDefaultsAndTheReaderError) {
    Platform::ScopedCapture log;
    // The first line is a title and the second names the columns, so this table has rows but lacks
    // every column apart from the key and the prefab.
    Tables::LoadHeroText("heroes\nHeroLevel\tPrefabName\n1\tH1\n2\tH2\n");
    ASSERT_EQ(RefHero::cacheMap.Size(), 2u);
    EXPECT_EQ(RefHero::GetRef(2)->MaxHP, 1);  // hit points never 0: the fight must end
    EXPECT_EQ(RefHero::GetRef(2)->IconStr, "");
    EXPECT_TRUE(log->Contains("MaxHP"));
}

TEST_F(RefTablesTest, IconPathIsUnderTheProjectTextures) {
    Tables::LoadHeroText(Tables::HeroTable(1, 2));
    GameSetup::Forget();
    EXPECT_EQ(RefHero::GetRef(2)->IconPath(), "Pylon/RefTextures/I2");
}

// The tables shipped with the game, loaded as the launcher loads them.
class ShippedTablesTest : public RefTablesTest {
protected:
    void SetUp() override {
        Platform::Resources::SetRoot(PYLON_ASSETS);
        // The host lives only as long as this function, so each load has to finish inside its
        // Start call; the count of 0 below checks that.
        Platform::RoutineHost host;
        const std::string folder = std::string(GameSetup::kDefaultProjectFolder) + "/";
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(
            RefFloor::cacheMap, folder + std::string(RefFloor::kTablePath)));
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(
            RefHero::cacheMap, folder + std::string(RefHero::kTablePath)));
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(
            RefEnemy::cacheMap, folder + std::string(RefEnemy::kTablePath)));
        EXPECT_EQ(host.Count(), 0);  // loads are synchronous
    }
    void TearDown() override {
        RefTablesTest::TearDown();
        Platform::Resources::SetRoot({});
    }
};

TEST_F(ShippedTablesTest, HeroLevelsAreContiguousAndGrow) {
    const int32_t top = RefHero::MaxRefHeroLevel();
    ASSERT_GE(top, 30);
    // Together with the loop finding each level from 1 to top, an equal size rules out both gaps
    // and stray rows.
    EXPECT_EQ(RefHero::cacheMap.Size(), static_cast<size_t>(top));
    std::set<std::string> prefabs;
    for (int32_t level = 1; level <= top; ++level) {
        const RefHero* row = RefHero::cacheMap.Find(level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_FALSE(row->PrefabName.empty());
        EXPECT_FALSE(row->ShowPrefab.empty());
        EXPECT_FALSE(row->IconStr.empty());
        prefabs.insert(row->PrefabName);
        if (level > 1) {
            const RefHero* below = RefHero::cacheMap.Find(level - 1);
            EXPECT_GT(row->MaxHP, below->MaxHP) << level;
            EXPECT_GT(row->Attack, below->Attack) << level;
        }
    }
    // The set drops duplicates, so it reaches this size only if no two levels share a prefab.
    EXPECT_EQ(prefabs.size(), static_cast<size_t>(top));
}

TEST_F(ShippedTablesTest, EnemiesStartAtOneAndEveryBossLevelHasATemplate) {
    int32_t ordinary = 0;
    for (const auto& [id, row] : RefEnemy::cacheMap) {
        EXPECT_EQ(id, row.EnemyID);
        EXPECT_FALSE(row.PrefabName.empty()) << id;
        if (id < 100) {
            ++ordinary;
            EXPECT_GT(row.MaxHP, 0) << id;
            EXPECT_GT(row.Attack, 0) << id;
        } else {
            EXPECT_GT(id, 1000) << "ids 100..1000 are neither enemies nor bosses";
        }
    }
    ASSERT_GE(ordinary, 1);
    // Finding every id up to the count proves there is no gap: ids 1, 2 and 4 would count three,
    // and the search for 3 would fail.
    for (int32_t id = 1; id <= ordinary; ++id) {
        EXPECT_NE(RefEnemy::cacheMap.Find(id), nullptr) << "ordinary ids are 1.." << ordinary;
    }
    for (int32_t level = 6; level <= 60; level += 6) {
        EXPECT_NE(RefEnemy::cacheMap.Find(1000 + level), nullptr) << "boss of level " << level;
    }
    // Every boss level, also beyond the authored ones, gets a boss model.
    for (int32_t level = 6; level <= 600; level += 6) {
        RefPtr<RefEnemy> boss = RefEnemy::GetBossRef(level, 6);
        ASSERT_TRUE(boss) << level;
        // A result of 0 from rfind with position 0 means the name starts with the prefix.
        EXPECT_EQ(boss->PrefabName.rfind("Boss_", 0), 0u) << level;
    }
}

TEST_F(ShippedTablesTest, EveryFloorRowIsUsableAndLevelsWrapOntoThem) {
    const size_t rows = RefFloor::cacheMap.Size();
    ASSERT_GE(rows, 1u);
    // Wrapping lands on any number from 1 to the row count, so a missing one would leave some
    // levels without a floor.
    for (int32_t level = 1; level <= static_cast<int32_t>(rows); ++level) {
        const RefFloor* row = RefFloor::cacheMap.Find(level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_FALSE(row->PrefabName.empty()) << level;
    }
    Platform::ScopedCapture log;
    for (int32_t level = 1; level <= 500; ++level) {
        RefPtr<RefFloor> row = RefFloor::GetRef(level);
        ASSERT_TRUE(row) << level;
        EXPECT_EQ(row->FloorLevel, level);
    }
    EXPECT_EQ(log->Count("error RefMap key"), 0);
}

TEST_F(ShippedTablesTest, EarlyWavesCanBeBuiltFromTheTable) {
    // Level 1 must have a wave enemy, and the first enemy alone must not exceed the first
    // budget by much: the tutorial fight is against a single weak enemy.
    const RefEnemy* first = RefEnemy::cacheMap.Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_LE(first->MaxHP, 10);
    const RefHero* hero = RefHero::cacheMap.Find(1);
    ASSERT_NE(hero, nullptr);
    // Strictly greater, because a hit equal to the hit points brings the hero to 0, which is
    // death.
    EXPECT_GT(hero->MaxHP, first->Attack) << "a level-1 hero survives the first enemy's hit";
}

}  // namespace
}  // namespace Pylon
