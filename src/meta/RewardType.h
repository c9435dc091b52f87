#pragma once

#include <cstdint>

namespace Tandem {

// What a reward pays: coins, an item, diamonds, or coins worth some seconds of income.
enum class RewardType : int32_t {
    Coin = 0,
    Item = 1,
    Diamond = 2,
    DynamicCoin = 3,
};

}  // namespace Tandem
