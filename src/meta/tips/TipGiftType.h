#pragma once

#include <cstdint>

#include "tables/RefBase.h"

namespace Tandem {

// The kind of a gift row (column "TipGiftType" of refdata/tipgift).
enum class TipGiftType : int32_t {
    None = 0,
    Cash = 1,         // cash gift: a few seconds of income, ten times that for a video
    GoldProduct = 2,  // treasure chest: a minute or more of income
};

// The names the gift table writes.
inline constexpr EnumName<TipGiftType> kTipGiftTypeNames[] = {
    {"None", TipGiftType::None},
    {"Cash", TipGiftType::Cash},
    {"GoldProduct", TipGiftType::GoldProduct},
};

}  // namespace Tandem
