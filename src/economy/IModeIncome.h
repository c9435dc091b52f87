#pragma once

namespace Tandem {

// The game mode's income: what one second of play earns. The meta rewards (offline earnings,
// missions, flying rewards, the shop, the spin wheel, gifts) are priced in seconds of it.
class IModeIncome {
public:
    virtual ~IModeIncome() = default;
    virtual double IncomeBasePerSec() const = 0;
};

}  // namespace Tandem
