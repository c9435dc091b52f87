#pragma once

#include <cstdint>

namespace Tandem {

// The kinds of flying reward.
enum class FlyRewardType : int32_t {
    AddHero = 0,
    AutoCollect = 1,
    Boost = 2,
    Coin = 3,
    Profit = 4,
};

}  // namespace Tandem
