#pragma once

#include <cstdint>

#include "tables/RefBase.h"

namespace Tandem {

// The feature a guide row points to (column "TipGuideType" of refdata/tipguide). Only values
// from Achievement on are ever offered.
enum class TipGuideType : int32_t {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7,
};

// The names the guide table writes.
inline constexpr EnumName<TipGuideType> kTipGuideTypeNames[] = {
    {"Upgrade", TipGuideType::Upgrade},
    {"Research", TipGuideType::Research},
    {"Achievement", TipGuideType::Achievement},
    {"Mission", TipGuideType::Mission},
    {"Farm", TipGuideType::Farm},
    {"Shop", TipGuideType::Shop},
    {"GoldItem", TipGuideType::GoldItem},
    {"Spin", TipGuideType::Spin},
};

}  // namespace Tandem
