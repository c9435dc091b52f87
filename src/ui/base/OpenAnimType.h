#pragma once

#include <cstdint>

namespace Tandem {

// The show or hide effect of a window.
enum class OpenAnimType : int32_t {
    None = 0,           // no effect: the open or close completes at once
    Position = 1,       // local position between defaultPos and openPos
    Scale = 2,          // uniform scale between 0 and 1
    Alpha = 3,          // opacity of the whole window between 0 and 1
    ScaleAndAlpha = 4,  // scale and opacity together
    Custom = 5,         // not implemented: completes at once and logs an error
};

}  // namespace Tandem
