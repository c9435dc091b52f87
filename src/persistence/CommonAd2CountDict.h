#pragma once

#include <cstdint>

#include "persistence/SerializableDictionary.h"

namespace Tandem {

// The rewarded-video placements; the values are defined with the ads facade.
enum class CommonAdType : int32_t;

// Per-day limit of each placement type in ad-free mode, set in the scene.
class CommonAd2CountDict : public SerializableDictionary<CommonAdType, int32_t> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace Tandem
