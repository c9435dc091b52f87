#pragma once

#include <string>

#include "economy/GameSubStatus.h"

namespace Tandem {

// The coarse status derived from the last sub-status set; each value is the union of the
// bits of the sub-statuses it covers.
enum class GameMainStatus : int {
    Idle = 1,      // Idle
    Ready = 2,     // Ready
    Running = 20,  // Running, Continue
    Pause = 32,    // Pause
    End = 192,     // EndSuccess, EndFail
};

std::string ToString(GameMainStatus status);

// The main status of a sub-status: the first main status, in ascending value, sharing a bit
// with it; Idle when none does (also for values that are not defined).
GameMainStatus ToGameStatus(GameSubStatus sub);

}  // namespace Tandem
