#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/GameEvent.h"

namespace Tandem {

// Two heroes were merged into one of the next level.
class LGEventMergeHero : public GameEvent {
public:
    LGEventMergeHero(int32_t factoryID, int32_t newHeroID, std::vector<int32_t> delHeroIds)
        : mFactoryID(factoryID), mNewHeroID(newHeroID), mDelHeroIds(std::move(delHeroIds)) {}

    int32_t mFactoryID;                // floor set the heroes belong to
    int32_t mNewHeroID;                // id of the merged hero
    std::vector<int32_t> mDelHeroIds;  // ids of the heroes that were removed
};

}  // namespace Tandem
