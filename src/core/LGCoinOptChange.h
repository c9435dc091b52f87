#pragma once

#include "core/GameEvent.h"

namespace Tandem {

// The coin balance changed; sent throttled, for the coin displays.
class LGCoinOptChange : public GameEvent {
public:
    LGCoinOptChange() = default;
};

}  // namespace Tandem
