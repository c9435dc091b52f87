#pragma once

#include <cstdint>

namespace Tandem {

// How large numbers are written on screen (a player's setting; values as stored).
enum class NumberNotation : int32_t {
    Short = 0,        // unit suffixes: 1.23K, 4.5M, 7.77aa
    Scientific = 1,   // 1.23e45: three significant digits and the power of ten
    Engineering = 2,  // 12.3e3: the power of ten a multiple of three, as the suffixes step
};

}  // namespace Tandem
