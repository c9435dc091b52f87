#pragma once

#include <string>

#include "battle/roster/RefEnemy.h"
#include "battle/roster/RefFloor.h"
#include "battle/roster/RefHero.h"
#include "platform/Random.h"
#include "tables/D2TableMgr.h"

namespace Pylon::Tables {

// Fills the three battle caches from table texts (tests build small tables in place).
inline void LoadHeroText(const std::string& text) {
    RefHero::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(RefHero::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("Hero", text, 2, 3));
}
inline void LoadEnemyText(const std::string& text) {
    RefEnemy::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(RefEnemy::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("Enemy", text, 2, 3));
}
inline void LoadFloorText(const std::string& text) {
    RefFloor::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(RefFloor::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("Floor", text, 2, 3));
}

// A hero table with levels first..last in the given order of lines: MaxHP = 10 × level,
// Attack = level, PrefabName "H<level>".
inline std::string HeroTable(int first, int last, bool reversed = false) {
    std::string text = "heroes\nHeroLevel\tPrefabName\tShowPrefab\tMaxHP\tAttack\tIconStr\n";
    for (int i = first; i <= last; ++i) {
        const int level = reversed ? last - (i - first) : i;
        text += std::to_string(level) + "\tH" + std::to_string(level) + "\tS" +
                std::to_string(level) + "\t" + std::to_string(10 * level) + "\t" +
                std::to_string(level) + "\tI" + std::to_string(level) + "\n";
    }
    return text;
}

// Enemies 1..count with MaxHP 10 × id and Attack id, plus boss rows 1000 + the given levels.
inline std::string EnemyTable(int count, std::initializer_list<int> bossLevels) {
    std::string text = "enemies\nEnemyID\tPrefabName\tMaxHP\tAttack\n";
    for (int id = 1; id <= count; ++id) {
        text += std::to_string(id) + "\tE" + std::to_string(id) + "\t" + std::to_string(10 * id) +
                "\t" + std::to_string(id) + "\n";
    }
    for (int level : bossLevels) {
        text += std::to_string(1000 + level) + "\tB" + std::to_string(level) + "\t1\t1\n";
    }
    return text;
}

inline std::string FloorTable(int count) {
    std::string text = "floors\nFloorLevel\tPrefabName\n";
    for (int level = 1; level <= count; ++level) {
        text += std::to_string(level) + "\tF" + std::to_string(level) + "\n";
    }
    return text;
}

// The small tables most battle tests run over, with the generator seeded as they expect:
// heroes 1..20, enemies 1..10 with bosses at 6 and 12, floors 1..12.
inline void LoadSmallBattleTables() {
    Platform::Random::InitState(2199032);
    LoadHeroText(HeroTable(1, 20));
    LoadEnemyText(EnemyTable(10, {6, 12}));
    LoadFloorText(FloorTable(12));
}

inline void ClearBattleTables() {
    RefHero::cacheMap.Clear();
    RefEnemy::cacheMap.Clear();
    RefFloor::cacheMap.Clear();
}

}  // namespace Pylon::Tables
