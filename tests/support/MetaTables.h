#pragma once

#include <string>

#include "meta/achievements/RefAchievement.h"
#include "meta/missions/RefMission.h"
#include "meta/shop/RefShop.h"
#include "meta/spin/RefSpin.h"
#include "tables/D2TableMgr.h"

namespace PylonTest::Meta {

// Fills the spin cache from rows "Index RewardType Value Probability", one per line.
inline void LoadSpin(const std::string& rows) {
    Tandem::RefSpin::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(
        Tandem::RefSpin::cacheMap,
        Tandem::D2TableMgr::LoadTableByText(
            "spin", "prizes\nIndex\tRewardType\tValue\tProbability\n" + rows, 2, 3));
}

// Fills the shop cache from rows "ItemId ItemType Param Value Desc".
inline void LoadShop(const std::string& rows) {
    Tandem::RefShop::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(
        Tandem::RefShop::cacheMap,
        Tandem::D2TableMgr::LoadTableByText(
            "shop", "items\nItemId\tItemType\tParam\tValue\tDesc\n" + rows, 2, 3));
}

// Fills the mission cache from rows under the standard header.
inline void LoadMissions(const std::string& rows) {
    Tandem::RefMission::cacheMap.Clear();
    const std::string text =
        "test missions\nMissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\t"
        "RewardValue\n" +
        rows;
    Tandem::D2TableMgr::LoadByTable(Tandem::RefMission::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("mission", text, 2, 3));
}

// Fills the achievement cache from rows "Index FactoryID Desc FloorNum Condition Profit
// Difficulty".
inline void LoadAchievements(const std::string& rows) {
    Tandem::RefAchievement::cacheMap.Clear();
    const std::string text =
        "test achievements\nIndex\tFactoryID\tDesc\tFloorNum\tCondition\tProfit\tDifficulty\n" +
        rows;
    Tandem::D2TableMgr::LoadByTable(Tandem::RefAchievement::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("achievement", text, 2, 3));
}

}  // namespace PylonTest::Meta
