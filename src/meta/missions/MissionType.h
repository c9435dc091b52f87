#pragma once

#include <cstdint>
#include <string_view>

#include "tables/RefBase.h"

namespace Tandem {

// The kind of a mission. Kinds below DynamicMission are fixed missions (from the mission
// table) measured by lifetime counters; kinds above it are generated and measured from the
// moment the mission was set.
enum class MissionType : int32_t {
    Null = 0,                // empty slot
    T_ReachFactory = 1,      // highest factory id reached
    T_ReachFloor = 2,        // highest floor id reached
    T_SummonHeroTimes = 3,   // heroes added, lifetime
    T_MergeHeroTimes = 4,    // merges, lifetime
    T_UpgradeAttrTimes = 5,  // attribute upgrades, lifetime
    T_Earn = 6,              // coins earned, lifetime
    T_Spend = 7,             // coins spent, lifetime
    DynamicMission = 100,    // marker between the two families; never a mission's kind
    C_Earn = 101,            // coins earned since set
    C_Spend = 102,           // coins spent since set
    C_KillEnemyCount = 103,  // enemies killed since set
    C_KillBossCount = 104,   // bosses killed since set
    C_WinFloor = 105,        // levels won since set
    C_MergeHeroTimes = 106,  // merges since set
    C_PlayTime = 107,        // minutes played since set
    C_AdClickCount = 108,    // rewarded videos completed since set
    C_AdClickMulti = 109,    // multiplier videos completed since set
};

// Every kind with its name, as tables and log lines write it.
inline constexpr EnumName<MissionType> kMissionTypeNames[] = {
    {"Null", MissionType::Null},
    {"T_ReachFactory", MissionType::T_ReachFactory},
    {"T_ReachFloor", MissionType::T_ReachFloor},
    {"T_SummonHeroTimes", MissionType::T_SummonHeroTimes},
    {"T_MergeHeroTimes", MissionType::T_MergeHeroTimes},
    {"T_UpgradeAttrTimes", MissionType::T_UpgradeAttrTimes},
    {"T_Earn", MissionType::T_Earn},
    {"T_Spend", MissionType::T_Spend},
    {"DynamicMission", MissionType::DynamicMission},
    {"C_Earn", MissionType::C_Earn},
    {"C_Spend", MissionType::C_Spend},
    {"C_KillEnemyCount", MissionType::C_KillEnemyCount},
    {"C_KillBossCount", MissionType::C_KillBossCount},
    {"C_WinFloor", MissionType::C_WinFloor},
    {"C_MergeHeroTimes", MissionType::C_MergeHeroTimes},
    {"C_PlayTime", MissionType::C_PlayTime},
    {"C_AdClickCount", MissionType::C_AdClickCount},
    {"C_AdClickMulti", MissionType::C_AdClickMulti},
};

// The name of a kind ("C_Earn"); empty for a number that is no kind.
constexpr std::string_view MissionTypeName(MissionType type) {
    for (const EnumName<MissionType>& entry : kMissionTypeNames) {
        if (entry.value == type) return entry.name;
    }
    return {};
}

// Fixed-mission kinds, which follow a lifetime counter.
constexpr bool IsCounterMission(MissionType type) {
    const int32_t v = static_cast<int32_t>(type);
    return v >= static_cast<int32_t>(MissionType::T_ReachFactory) &&
           v <= static_cast<int32_t>(MissionType::T_Spend);
}

}  // namespace Tandem
