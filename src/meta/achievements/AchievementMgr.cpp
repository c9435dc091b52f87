/*
 * Groups the achievements by FactoryID and answers for each group: counting, claimed profit, and
 * how many can be claimed. InitDic needs the loaded table and has to run before the rest find
 * anything. Lookups use find, so an unknown id adds no empty group.
 */
#include "meta/achievements/AchievementMgr.h"

#include <fmt/format.h>

#include "platform/Log.h"

namespace Tandem {

void AchievementMgr::InitDic() {
    // Rebuilding destroys the old entries, so references from GetDataList do not survive it; the
    // new ones read their progress from the save.
    infoDic.clear();
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        DataList& list = infoDic[row.FactoryID];
        Platform::Log::Info("AchievementMgr FactoryID {0} {1}", row.FactoryID, row.Index);
        list.emplace_back(row);
    }
}

void AchievementMgr::AddAchievement(int32_t FactoryID, int32_t floorNum, int32_t value) {
    auto it = infoDic.find(FactoryID);
    if (it == infoDic.end()) return;
    // AddValue may send a message from inside this loop, so its receivers must not rebuild
    // infoDic.
    for (AchievementData& data : it->second) data.AddValue(floorNum, value);
}

float AchievementMgr::GetProfit(int32_t facID) const {
    auto it = infoDic.find(facID);
    if (it == infoDic.end()) return 0;
    float profit = 0;
    for (const AchievementData& data : it->second) {
        if (data.State() == AchievementState::Complete) profit += data.refAchievement().Profit;
    }
    return profit;
}

AchievementMgr::DataList& AchievementMgr::GetDataList(int32_t facID) {
    Platform::Log::Info("GetDataList facID {0} infoDic {1}", facID, DicText());
    auto it = infoDic.find(facID);
    if (it == infoDic.end()) {
        // The shared fallback list is emptied each time, in case an earlier caller added to it.
        mNoData.clear();
        return mNoData;
    }
    Platform::Log::Info("GetDataList facID {0} dataList {1}", facID, it->second.size());
    return it->second;
}

int32_t AchievementMgr::GetCanCompleteCount(int32_t facID) const {
    auto it = infoDic.find(facID);
    if (it == infoDic.end()) return 0;
    int32_t count = 0;
    for (const AchievementData& data : it->second) count += data.CanComplete() ? 1 : 0;
    return count;
}

std::string AchievementMgr::DicText() const {
    std::string text = "{";
    for (const auto& [facID, list] : infoDic) {
        // Longer than the opening brace means an entry is already there, giving text like {1:3,
        // 2:5}.
        if (text.size() > 1) text += ", ";
        text += fmt::format("{0}:{1}", facID, list.size());
    }
    return text + "}";
}

}  // namespace Tandem
