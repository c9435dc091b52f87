#pragma once

#include <cstdint>

namespace Tandem {

// Whether a pooled backdrop is in use behind a window.
enum class UIMaskState : int32_t {
    None = 0,  // hidden and free for the next masked window
    Use = 1,   // shown behind a window
};

}  // namespace Tandem
