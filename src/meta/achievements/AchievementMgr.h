#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/LogicSingleton.h"
#include "core/Subject.h"
#include "meta/achievements/AchievementData.h"

namespace Tandem {

// The achievements of the achievement table, grouped by factory id: each counts values
// towards its target and, once there, can be completed from the achievement window for good,
// adding its profit to the factory's achievement profit. Created by the launcher under
// mEnableAchievement, so callers test that flag first.
//
//   AchievementMgr::Instance()->AddAchievement(facID, floor, 1);
//   float profit = AchievementMgr::Instance()->GetProfit(facID);
class AchievementMgr : public LogicSingleton<AchievementMgr> {
public:
    using DataList = std::vector<AchievementData>;

    std::map<int32_t, DataList> infoDic;  // per factory id, in table order; built once at Init
    Subject mSubject;                     // told whenever an achievement is completed

    void Init() override { InitDic(); }
    void Clear() {}

    // Builds infoDic from the table cache.
    void InitDic();
    // Counts `value` for `floorNum` on every achievement of the factory, in list order.
    void AddAchievement(int32_t FactoryID, int32_t floorNum, int32_t value);
    // Sum of Profit over the factory's completed achievements.
    float GetProfit(int32_t facID) const;
    // The factory's list itself (views keep pointers into it), or an empty list.
    DataList& GetDataList(int32_t facID);
    // How many of the factory's achievements can be completed now.
    int32_t GetCanCompleteCount(int32_t facID) const;

    // Factory ids with their list lengths, "{1:3, 2:1}", for the log.
    std::string DicText() const;

private:
    DataList mNoData;  // handed out, emptied, for a factory without achievements
};

}  // namespace Tandem
