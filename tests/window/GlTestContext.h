#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene3d/Camera.h"

namespace PylonTest {

// A hidden 540x960 window with its renderer, for the window tests.
//
// The tests choose SDL's "offscreen" video driver (EGL through Mesa, software rendering by
// llvmpipe; no display needed) unless SDL_VIDEODRIVER is already set, so that the same tests
// also run against an X server, e.g. `SDL_VIDEODRIVER=x11 xvfb-run -a -s "-noreset" test_window`.
// If no GL context can be made that way, no display is set and xvfb-run is installed, the
// test binary runs itself again under xvfb-run with the x11 driver (once).
struct GlTestContext {
    std::unique_ptr<Platform::Window> mWindow;
    Platform::Renderer mRenderer;
    std::string mError;

    // False with mError set if no window, context or renderer could be made.
    bool Open(bool gles = false, int width = 540, int height = 960);
    // Opens as Open does and makes the renderer the one the scene is drawn with.
    bool OpenForScene(int width = 540, int height = 960);
};

// The scene's main camera (tagged so) at `at`, clearing to `background`.
Platform::Camera* MakeMainCamera(Platform::Color background, Platform::Vector3 at = {});

// Picks the video driver as described above; call before SDL starts.
void UseHeadlessVideo();

// Colour comparison on 8-bit channels.
bool Near(Platform::Color actual, Platform::Color expected, float tolerance = 6.f / 255.f);
std::string Describe(Platform::Color c);

// A unique path in the system's temporary folder.
std::string TempPath(const std::string& name);

// The pixels of an image a test counts as ink: how many, their box and the sums for their
// centre (canvas coordinates: origin bottom-left, as the screen's).
struct Ink {
    int count = 0;
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
    double sumX = 0, sumY = 0;
    float CentreX() const { return (left + right) * 0.5f; }  // of the box
    float CentreY() const { return (bottom + top) * 0.5f; }
    int Width() const { return count ? right - left + 1 : 0; }
    int Height() const { return count ? top - bottom + 1 : 0; }
    Platform::Vector2 Center() const {  // of the pixels
        return {static_cast<float>(sumX / count), static_cast<float>(sumY / count)};
    }
};

// The pixels `isInk` picks.
template <class Pred>
Ink FindInk(const Platform::Image& image, Pred isInk) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (!isInk(image.At(x, y))) continue;
            const int cy = image.Height() - 1 - y;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::min(ink.bottom, cy);
            ink.top = std::max(ink.top, cy);
            ink.sumX += x + 0.5;
            ink.sumY += cy + 0.5;
        }
    }
    return ink;
}

// Number of pixels inside (x, y, w, h) of `image` (top-row-first coordinates) that differ
// from `background`.
int CountInk(const Platform::Image& image, int x, int y, int w, int h, Platform::Color background);

// The pixels farther than `tolerance` from `background`.
inline Ink FindInk(const Platform::Image& image, Platform::Color background, float tolerance) {
    return FindInk(image, [&](Platform::Color c) { return !Near(c, background, tolerance); });
}

}  // namespace PylonTest
