#pragma once

namespace Platform {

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
    static void Reset();  // back to the default size (tests)
};

}  // namespace Platform
