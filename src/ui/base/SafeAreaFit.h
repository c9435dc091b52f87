#pragma once

#include "platform/Component.h"
#include "platform/Screen.h"

namespace Tandem {

// Fits a window's root to the safe area of the screen: stretched over its layer canvas less
// the screen's safe insets (Screen::Insets, in pixels, turned into canvas units), and again
// whenever the insets or the canvas's scale change. The window manager puts one on every
// window laid out over the whole screen, so that counters, buttons and cards keep clear of a notch
// or a system bar; a pop-up's backdrop, a sibling of the window, still covers the whole screen.
class SafeAreaFit : public Platform::Component {
public:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

    // Applies the current insets when they or the canvas's scale changed since the last
    // time, or always with `force` (a window's open has put its pose back).
    void Fit(bool force = false);

private:
    Platform::SafeInsets mApplied{-1, -1, -1, -1};  // no real value: the first Fit applies
    float mScale = 0;                               // the canvas's scale at the last Fit
};

}  // namespace Tandem
