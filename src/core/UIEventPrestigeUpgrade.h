#pragma once

#include <cstdint>

#include "core/GameEvent.h"

namespace Tandem {

// A floor reset was paid by a rewarded video.
class UIEventPrestigeUpgrade : public GameEvent {
public:
    UIEventPrestigeUpgrade(int32_t factoryID, int32_t floorID)
        : mFactoryID(factoryID), mFloorID(floorID) {}

    int32_t mFactoryID;  // floor set
    int32_t mFloorID;    // floor row
};

}  // namespace Tandem
