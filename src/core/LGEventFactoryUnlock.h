#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// A floor set was unlocked (not sent by this game).
class LGEventFactoryUnlock : public GameEvent {
public:
    explicit LGEventFactoryUnlock(int32_t factoryID) : mFactoryID(factoryID) {}

    int32_t mFactoryID;  // the unlocked floor set
};

}  // namespace Tandem
