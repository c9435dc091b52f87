#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/base/OpenAnimType.h"
#include "ui/base/WindowType.h"

namespace Tandem {

// The settings of a window, on the root of its asset next to the window component. All values
// are content; the defaults are the framework's.
class WindowInfo : public Platform::Component {
public:
    bool mBlockCtrl = true;                      // while open, play input (camera, drag) is blocked
    WindowType windowType = WindowType::Normal;  // drawing layer
    OpenAnimType openAnimType = OpenAnimType::None;   // effect when opening
    OpenAnimType closeAnimType = OpenAnimType::None;  // effect when closing
    float animTime = 0.3f;                       // seconds of every show/hide tween
    bool closeOnEmpty = false;                   // a click outside the content closes the window
    bool mask = false;                           // a dimming backdrop sits right behind it while open
    Platform::Vector3 defaultPos;                // local position of the "away" state (Position)
    Platform::Vector3 openPos;                   // local position of the open window
    int group = 0;                               // exclusive group; 0 = none
    bool ResetWindow = true;                     // position, scale and opacity reset at every open
};

}  // namespace Tandem
