#pragma once

#include <string_view>

#include "tween/EaseType.h"
#include "tween/LoopType.h"
#include "tween/NamedValueColor.h"
#include "tween/TweenSpace.h"

namespace Tandem {

// Enumeration values of the tween tables from their names, ignoring case. Each returns false
// (and leaves `out` alone) for a name that names no value.
struct TweenEnumNames {
    static bool Parse(std::string_view name, EaseType& out);
    static bool Parse(std::string_view name, LoopType& out);
    static bool Parse(std::string_view name, NamedValueColor& out);
    static bool Parse(std::string_view name, TweenSpace& out);
};

}  // namespace Tandem
