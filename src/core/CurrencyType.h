#pragma once

#include <cstdint>

namespace Tandem {

// The currencies a reward can pay in (the flying-coin animation shows which).
enum class CurrencyType : int32_t {
    Cash = 0,
    Diamond = 1,
};

}  // namespace Tandem
