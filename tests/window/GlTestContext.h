#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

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
};

// Picks the video driver as described above; call before SDL starts.
void UseHeadlessVideo();

// Colour comparison on 8-bit channels.
bool Near(Platform::Color actual, Platform::Color expected, float tolerance = 6.f / 255.f);
std::string Describe(Platform::Color c);

// A unique path in the system's temporary folder.
std::string TempPath(const std::string& name);

// Number of pixels inside (x, y, w, h) of `image` (top-row-first coordinates) that differ
// from `background`.
int CountInk(const Platform::Image& image, int x, int y, int w, int h, Platform::Color background);

}  // namespace PylonTest
