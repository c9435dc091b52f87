#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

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

// The drawing layer of a window: one of the four layer canvases of the UI root, drawn in this
// order from back to front.
enum class WindowType : int32_t {
    Normal = 0,  // normalCanvas
    Modal = 1,   // modalCanvas
    Tips = 2,    // tipCanvas
    System = 3,  // systemCanvas
};

// The settings of a window, on the root of its asset next to the window component. All values
// are content; the defaults are the framework's.
class WindowInfo : public Platform::Component {
public:
    bool mBlockCtrl = true;                      // while open, play input (camera, drag) is blocked
    WindowType windowType = WindowType::Normal;  // drawing layer
    OpenAnimType openAnimType = OpenAnimType::None;   // effect when opening
    OpenAnimType closeAnimType = OpenAnimType::None;  // effect when closing
    float animTime = 0.3f;                            // seconds of every show/hide tween
    bool closeOnEmpty = false;     // a click outside the content closes the window
    bool mask = false;             // a dimming backdrop sits right behind it while open
    Platform::Vector3 defaultPos;  // local position of the "away" state (Position)
    Platform::Vector3 openPos;     // local position of the open window
    int group = 0;                 // exclusive group; 0 = none
    bool ResetWindow = true;       // position, scale and opacity reset at every open
};

}  // namespace Tandem
