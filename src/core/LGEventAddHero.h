#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// A hero was summoned onto the floor.
class LGEventAddHero : public GameEvent {
public:
    LGEventAddHero(int32_t factoryID, int32_t heroID) : mFactoryID(factoryID), mHeroID(heroID) {}

    int32_t mFactoryID;  // floor set the hero belongs to
    int32_t mHeroID;     // id of the new hero
};

}  // namespace Tandem
