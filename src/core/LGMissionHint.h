#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// The number of claimable missions was recounted.
class LGMissionHint : public GameEvent {
public:
    explicit LGMissionHint(int32_t num) : mNum(num) {}

    int32_t mNum;  // number of claimable missions
};

}  // namespace Tandem
