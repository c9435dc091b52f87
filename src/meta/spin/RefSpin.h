#pragma once

#include <cstdint>
#include <string>

#include "meta/missions/RewardType.h"
#include "tables/RefRow.h"

namespace Tandem {

// One prize of the lucky wheel (table refdata/spin, key "Index"), in wheel order.
class RefSpin : public RefRow<RefSpin> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `key`, or null after the error "error RefSpin key:<key>".
    static const RefSpin* GetRef(int32_t key);

    int32_t Index = 0;                     // the key; what the draw returns
    RewardType Reward = RewardType::Coin;  // "RewardType": what the prize pays
    int32_t Value = 0;                     // seconds of income (Coin) or the amount
    int32_t Probability = 0;               // weight in the draw
};

}  // namespace Tandem
