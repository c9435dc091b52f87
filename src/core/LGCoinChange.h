#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// The coin balance changed; the coin account refills one object per change.
class LGCoinChange : public GameEvent {
public:
    LGCoinChange(double newVal, double oldVal, double changeVal)
        : mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}

    double mNewVal;     // balance after the change
    double mOldVal;     // balance before the change
    double mChangeVal;  // mNewVal - mOldVal; negative for a spend
};

}  // namespace Tandem
