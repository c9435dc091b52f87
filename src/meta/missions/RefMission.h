#pragma once

#include <cstdint>
#include <string>

#include "meta/missions/MissionType.h"
#include "meta/missions/RewardType.h"
#include "tables/RefRow.h"

namespace Tandem {

// One fixed mission of the mission table (refdata/mission, key "MissionId"). Loaded only when
// the launcher's mEnableMission is set.
class RefMission : public RefRow<RefMission> {
public:
    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `id`, or null after the error "error RefMission key:<id>".
    static const RefMission* GetRef(int32_t id);

    int32_t MissionId = 0;                 // the key
    int32_t IsActive = 0;                  // 0: the row is ignored
    MissionType Type = MissionType::Null;  // column "MissionType"; one of the T_ kinds
    int32_t Condition = 0;                 // target
    std::string Desc;                      // description; "{0}" stands for the target
    RewardType Reward = RewardType::Coin;  // column "RewardType"
    int32_t RewardValue = 0;               // amount; DynamicCoin: seconds of income
};

}  // namespace Tandem
