#pragma once

#include <cstdint>
#include <string>

#include "meta/missions/MissionType.h"
#include "meta/missions/RewardType.h"
#include "persistence/DoubleCfgKey.h"
#include "persistence/EnumCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "persistence/RewardTypeCfgKey.h"
#include "persistence/StringCfgKey.h"

namespace Tandem {

// One mission slot. Every field but the index and the born time is a persistent key named by
// its prefix and the slot index ("Missiont_Data_0"; the spelling is the stored one), so a slot
// comes back from the store as it was left.
class MissionInfo {
public:
    explicit MissionInfo(int32_t index);
    MissionInfo(const MissionInfo&) = delete;
    MissionInfo& operator=(const MissionInfo&) = delete;

    // Claimable: progress at or above a positive target, and the slot holds a mission (an
    // emptied slot keeps its old numbers and must not count or pay again).
    bool CanComplete() const;
    // Less than `secs` seconds of game time have passed since the mission was set.
    bool mIsLimitedIn(float secs) const;

    // Progress changes; both announce LGMissionChange with the slot index.
    void IncData(double v);
    void ResetData(double v);

    // Puts a new mission into the slot, progress 0, born now.
    void SetData(int32_t missionId, double target, int32_t reward, RewardType rewardType,
                 const std::string& desc, MissionType type);

    // The description with "{0}" replaced by the target in short form.
    std::string DescText(bool showDecimal) const;

    MissionType Type() const { return mType.Val(); }

    const int32_t MissionIndex;     // slot index
    IntCfgKey mMissionID;           // table id of a fixed mission; 0 for a generated one
    DoubleCfgKey mData;             // progress
    DoubleCfgKey mTarget;           // target
    IntCfgKey mReward;              // reward amount
    RewardTypeCfgKey mRewardType;   // reward kind (default Diamond)
    StringCfgKey mDesc;             // description format
    EnumCfgKey<MissionType> mType;  // kind; Null = empty slot
    float mMissionBornTime = 0;     // game time when set; not persisted (0 after a restart)
};

}  // namespace Tandem
