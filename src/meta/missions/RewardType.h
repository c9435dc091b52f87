#pragma once

#include <cstdint>
#include <string_view>

#include "tables/RefBase.h"

namespace Tandem {

// What a reward pays (missions, wheel prizes).
enum class RewardType : int32_t {
    Coin = 0,         // coins
    Item = 1,         // nothing is paid
    Diamond = 2,      // diamonds
    DynamicCoin = 3,  // coins worth a number of seconds of income, fixed when the mission is set
};

inline constexpr EnumName<RewardType> kRewardTypeNames[] = {
    {"Coin", RewardType::Coin},
    {"Item", RewardType::Item},
    {"Diamond", RewardType::Diamond},
    {"DynamicCoin", RewardType::DynamicCoin},
};

// Coin and DynamicCoin both pay coins.
constexpr bool IsCoinReward(RewardType type) {
    return type == RewardType::Coin || type == RewardType::DynamicCoin;
}

}  // namespace Tandem
