#pragma once

#include <cstdint>
#include <string>

#include "meta/missions/MissionInfo.h"
#include "persistence/DoubleCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "platform/Log.h"

namespace Tandem {

// A lifetime counter that fixed missions read their progress from: one persistent key.
// IntMT and DoubleMT are its two forms.
template <class T, class Key>
class MissionTrigger {
public:
    MissionTrigger(std::string key, T defaultVal) : mKeyData(std::move(key), defaultVal) {}

    T Val() const { return mKeyData.Val(); }
    void IncData(T v) { mKeyData.Val(mKeyData.Val() + v); }
    void SetData(T v) { mKeyData.Val(v); }
    // The mission's progress becomes the counter.
    void ProcessMission(MissionInfo& info) { info.ResetData(static_cast<double>(mKeyData.Val())); }

    Key mKeyData;  // the persisted counter
};

using DoubleMT = MissionTrigger<double, DoubleCfgKey>;

class IntMT : public MissionTrigger<int32_t, IntCfgKey> {
public:
    using MissionTrigger::MissionTrigger;

    // Logs the mission and the counter first.
    void ProcessMission(MissionInfo& info) {
        Platform::Log::Info("ProcessMission id:{0},type:{1}, {2}={3}", info.mMissionID.Val(),
                            MissionTypeName(info.Type()), info.mData.Val(), mKeyData.Val());
        MissionTrigger::ProcessMission(info);
    }
};

}  // namespace Tandem
