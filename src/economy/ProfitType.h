#pragma once

#include <cstdint>
#include <string_view>

#include "tables/RefBase.h"

namespace Tandem {

// What an upgrade item improves. In this game ResearchCost lowers the common upgrade price,
// BoostTime lengthens the speed boost and the gift logic reads GoldProduct; the other kinds
// are shown on the items only.
enum class ProfitType : int32_t {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Revenue = 2,
    GoldProduct = 3,
    AutoCollectTime = 4,  // minutes
    BoostTime = 5,        // minutes added to the speed boost
    ResearchCost = 6,     // share off the common upgrade price (0.1 = 10 % cheaper)
    FreeCash = 7,
};

// The names the upgrade table writes (matched ignoring case).
inline constexpr EnumName<ProfitType> kProfitTypeNames[] = {
    {"ConveyorSpeed", ProfitType::ConveyorSpeed},
    {"ProductPrice", ProfitType::ProductPrice},
    {"Revenue", ProfitType::Revenue},
    {"GoldProduct", ProfitType::GoldProduct},
    {"AutoCollectTime", ProfitType::AutoCollectTime},
    {"BoostTime", ProfitType::BoostTime},
    {"ResearchCost", ProfitType::ResearchCost},
    {"FreeCash", ProfitType::FreeCash},
};

}  // namespace Tandem
