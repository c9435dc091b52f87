#pragma once

#include <cstdint>

namespace Tandem {

// The life of a fixed mission: offered once ever, then done for good.
enum class MissionState : int32_t {
    Idle = 0,      // never offered
    Doing = 1,     // on offer in a slot
    Complete = 2,  // claimed
};

}  // namespace Tandem
