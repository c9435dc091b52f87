#pragma once

#include <cstdint>

namespace Tandem {

// The drawing layer of a window: one of the four layer canvases of the UI root, drawn in this
// order from back to front.
enum class WindowType : int32_t {
    Normal = 0,  // normalCanvas
    Modal = 1,   // modalCanvas
    Tips = 2,    // tipCanvas
    System = 3,  // systemCanvas
};

}  // namespace Tandem
