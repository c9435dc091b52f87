#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Screen.h"

namespace Platform {
class Canvas;
class RectTransform;
}  // namespace Platform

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
    // Whether nothing the fit reads (hierarchy, enabled flags, canvas settings, screen size,
    // insets) moved since the last Fit.
    bool Unchanged() const;
    Platform::RectTransform* Rect();
    const Platform::Canvas* RootCanvas();

    Platform::SafeInsets mApplied{-1, -1, -1, -1};    // no real value: the first Fit applies
    float mScale = 0;                                 // the canvas's scale at the last Fit
    Platform::Handle<Platform::RectTransform> mRect;  // this object's rect, once found
    Platform::Handle<Platform::Canvas> mCanvas;       // the root canvas, found again on a change
    uint64_t mCanvasHierarchy = 0;  // the hierarchy epoch mCanvas was found at (0: never)
    uint64_t mCanvasEnabled = 0;    // the enabled epoch the same
    uint64_t mCanvasEpoch = 0;      // and the canvases' epoch
    // What the last Fit read, to skip the next one when nothing moved.
    uint64_t mSeenHierarchy = 0;
    uint64_t mSeenEnabled = 0;
    uint64_t mSeenScaleEpoch = 0;
    int mSeenWidth = -1;
    int mSeenHeight = -1;
};

}  // namespace Tandem
