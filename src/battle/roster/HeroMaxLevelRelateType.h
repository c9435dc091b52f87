#pragma once

#include <cstdint>

namespace Pylon {

// How the merge cap (the highest level a hero can be merged to) is found.
enum class HeroMaxLevelRelateType : int32_t {
    Fixed = 0,         // the highest level of the hero table
    ChangeBySize = 1,  // the main level
    Unlimited = 2,     // no cap (2147483647)
};

}  // namespace Pylon
