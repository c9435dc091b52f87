#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// The main level rose and a new floor row opened.
class LGEventFloorUnlock : public GameEvent {
public:
    LGEventFloorUnlock(int32_t factoryID, int32_t floorID)
        : mFactoryID(factoryID), mFloorID(floorID) {}

    int32_t mFactoryID;  // floor set
    int32_t mFloorID;    // the floor row now open
};

}  // namespace Tandem
