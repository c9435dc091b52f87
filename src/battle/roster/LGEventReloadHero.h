#pragma once

#include <cstdint>

#include "core/GameEvents.h"

namespace Pylon {

// A hero moved or was upgraded in place; its unit must be rebuilt.
class LGEventReloadHero : public Tandem::GameEvent {
public:
    explicit LGEventReloadHero(int32_t heroID) : mHeroID(heroID) {}

    int32_t mHeroID;  // id of the hero
};

}  // namespace Pylon
