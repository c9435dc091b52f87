#pragma once

#include <cstdint>

namespace Tandem {

// The kinds of shop item: an instant amount of income, or a timed profit buff.
enum class ItemType : int32_t {
    TimeWarp = 0,
    Boost = 1,
};

}  // namespace Tandem
