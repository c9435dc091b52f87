#pragma once

#include <string>

namespace Tandem {

// The statuses the game sets; bit flags, so that a main status can cover several.
enum class GameSubStatus : int {
    Idle = 1,
    Ready = 2,
    Running = 4,
    Continue = 16,  // defined, never set by the game
    Pause = 32,     // defined, never set by the game
    EndSuccess = 64,
    EndFail = 128,
};

// The value's name ("EndSuccess"); a value that is not defined is written as its number.
std::string ToString(GameSubStatus status);

}  // namespace Tandem
