#pragma once

#include "platform/Component.h"
#include "platform/Screen.h"

namespace Tandem {

// Fits a window's root to the safe area of the screen: stretched over its layer canvas less
// the screen's safe insets (Screen::Insets, in pixels, turned into canvas units), and again
// whenever the insets or the canvas's scale change. The window manager puts one on every
// window, so that counters, buttons and cards keep clear of a notch or a system bar; a
// pop-up's backdrop, a sibling of the window, still covers the whole screen.
class SafeAreaFit : public Platform::Component {
public:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

    // Applies the current insets, unless the rectangle already stands there.
    void Fit();
};

}  // namespace Tandem
