#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// A mission slot made progress or was reset.
class LGMissionChange : public GameEvent {
public:
    explicit LGMissionChange(int32_t missionIndex) : mMissionIndex(missionIndex) {}

    int32_t mMissionIndex;  // slot index
};

}  // namespace Tandem
