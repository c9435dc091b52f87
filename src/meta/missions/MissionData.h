#pragma once

#include <cstdint>
#include <string>

#include "meta/missions/RefMission.h"

namespace Tandem {

// The life of a fixed mission: offered once ever, then done for good.
enum class MissionState : int32_t {
    Idle = 0,      // never offered
    Doing = 1,     // on offer in a slot
    Complete = 2,  // claimed
};

// One active fixed mission of the table with its state, persisted under
// "MissionState_<MissionId>" (default Idle). The row lives in the table cache, which is filled
// once at start-up and never changes afterwards.
class MissionData {
public:
    explicit MissionData(const RefMission& ref);

    static std::string StateKey(int32_t missionId);

    const RefMission& Ref() const { return *mRef; }
    MissionState State() const { return m_state; }
    // Written through to the store at once.
    void State(MissionState state);

private:
    const RefMission* mRef;  // the table row; never null
    MissionState m_state;    // read at construction
};

}  // namespace Tandem
