/*
 * Fills a mission row from its table cells by column name, turning the mission and reward kinds
 * from text into enum values through their name lists, and looks rows up by id in cacheMap.
 */
#include "meta/missions/RefMission.h"

#include "platform/Log.h"

namespace Tandem {

void RefMission::LoadByLine(const RefCells& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    MissionId = GetInt("MissionId");
    IsActive = GetInt("IsActive");
    Type = GetEnum("MissionType", kMissionTypeNames);
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    Reward = GetEnum("RewardType", kRewardTypeNames);
    RewardValue = GetInt("RewardValue");
}

const RefMission* RefMission::GetRef(int32_t id) {
    const RefMission* row = cacheMap.Find(id);
    if (!row) Platform::Log::Error("error RefMission key:{0}", id);
    return row;
}

}  // namespace Tandem
