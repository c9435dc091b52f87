#pragma once

#include <cstdint>

#include "persistence/EnumCfgKey.h"

namespace Tandem {

// The mission reward kind; its values are defined with the missions.
enum class RewardType : int32_t;

// A mission reward kind stored as its numeric value.
using RewardTypeCfgKey = EnumCfgKey<RewardType>;

}  // namespace Tandem
