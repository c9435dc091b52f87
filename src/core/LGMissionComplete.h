#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// A mission slot completed.
class LGMissionComplete : public GameEvent {
public:
    explicit LGMissionComplete(int32_t missionIndex) : mMissionIndex(missionIndex) {}

    int32_t mMissionIndex;  // slot index
};

}  // namespace Tandem
