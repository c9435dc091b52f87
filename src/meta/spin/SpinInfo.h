#pragma once

#include "meta/spin/RefSpin.h"

namespace Tandem {

// One prize of the wheel as the game pays it.
class SpinInfo {
public:
    explicit SpinInfo(const RefSpin* row) : refSpin(row) {}

    // Coin: "Value" seconds of base income; Item: 1; Diamond and DynamicCoin: "Value".
    double GetRewardValue() const;
    // Pays the prize: coins to the coin account, diamonds to the balance; other kinds pay
    // nothing (logged as a warning).
    void GetReward() const;

    const RefSpin* refSpin;  // its row in RefSpin::cacheMap; never null
};

}  // namespace Tandem
