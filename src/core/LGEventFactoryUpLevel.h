#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// A floor set levelled up (not sent by this game).
class LGEventFactoryUpLevel : public GameEvent {
public:
    explicit LGEventFactoryUpLevel(int32_t factoryID) : mFactoryID(factoryID) {}

    int32_t mFactoryID;  // the floor set
};

}  // namespace Tandem
