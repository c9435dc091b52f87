#pragma once

#include <cstdint>

namespace Tandem {

// The kinds of shop item: an instant amount of income, a timed profit buff, or a timed
// ad-free state ("Value" seconds of it).
enum class ItemType : int32_t {
    TimeWarp = 0,
    Boost = 1,
    NoAd = 2,
};

}  // namespace Tandem
