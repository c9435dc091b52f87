#pragma once

#include <cstdint>

namespace Tandem {

// The life of an achievement. There is no value 2.
enum class AchievementState : int32_t {
    Doing = 1,     // open: counting, or waiting to be claimed
    Complete = 3,  // claimed for good
};

}  // namespace Tandem
