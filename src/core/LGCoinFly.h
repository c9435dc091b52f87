#pragma once

#include <cstdint>

#include "core/CurrencyType.h"
#include "core/GameEvent.h"
#include "platform/Math.h"

namespace Tandem {

// A reward was granted: start the flying-sprite animation towards the coin display.
class LGCoinFly : public GameEvent {
public:
    LGCoinFly(CurrencyType currencyType, Platform::Vector3 start, int32_t count)
        : mCurrencyType(currencyType), mStart(start), mCount(count) {}

    CurrencyType mCurrencyType;  // what the sprites show
    Platform::Vector3 mStart;    // world position where the flight starts
    int32_t mCount;              // number of flying sprites
};

}  // namespace Tandem
