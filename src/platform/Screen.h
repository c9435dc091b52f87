#pragma once

#include <functional>

namespace Platform {

// Pixels at each edge of the screen that a notch, a rounded corner or a system bar covers.
struct SafeInsets {
    int mLeft = 0;
    int mTop = 0;
    int mRight = 0;
    int mBottom = 0;

    bool operator==(const SafeInsets&) const = default;
};

// The size of the picture the game draws into, in pixels. The application sets it from the
// window's drawable size (and on every resize); a headless run keeps the default 540 x 960, so
// that layouts and camera projections are the same with and without a window.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    // Height / width, as the camera's fixed-width rule reads it.
    static float Ratio();
    // Sizes below 1 are refused with a warning; the old size stays.
    static void SetSize(int width, int height);
    // The safe area: the screen less these insets (none on a desktop window). Negative
    // insets, or insets leaving no room, are refused with a warning; the old ones stay.
    static SafeInsets Insets();
    static void SetInsets(const SafeInsets& insets);
    static void
    Reset();  // back to the default size and no insets (tests); also forgets the fullscreen switch

    // The window's fullscreen switch, installed by the app when it has a desktop window (a
    // headless run and a phone have none). True when the switch took effect.
    using FullscreenSwitch = std::function<bool(bool fullscreen)>;
    static void SetFullscreenSwitch(FullscreenSwitch fullscreenSwitch);
    static bool CanSwitchFullscreen();
    // Without a switch nothing happens and false is returned.
    static bool SetFullscreen(bool fullscreen);
};

}  // namespace Platform
