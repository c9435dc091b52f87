/*
 * Holds the picture size, the safe insets and the fullscreen callback in file-level state that the
 * static methods read and replace. SetInsets judges insets by the size current at the call, so a
 * new size goes in before its insets.
 */
#include "platform/Screen.h"

#include <utility>

#include "platform/Log.h"

namespace Platform {
namespace {

int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
SafeInsets gInsets;

Screen::FullscreenSwitch& Switch() {
    static Screen::FullscreenSwitch fullscreenSwitch;
    return fullscreenSwitch;
}

}  // namespace

int Screen::Width() {
    return gWidth;
}
int Screen::Height() {
    return gHeight;
}
float Screen::Ratio() {
    // The casts keep the fraction: 960 / 540 gives about 1.78, not 1. SetSize refuses a width
    // below 1, so the divisor is never zero.
    return static_cast<float>(gHeight) / static_cast<float>(gWidth);
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen: refused size {0}x{1}; keeping {2}x{3}", width, height, gWidth,
                     gHeight);
        return;
    }
    gWidth = width;
    gHeight = height;
}

SafeInsets Screen::Insets() {
    return gInsets;
}

void Screen::SetInsets(const SafeInsets& insets) {
    const bool negative =
        insets.mLeft < 0 || insets.mTop < 0 || insets.mRight < 0 || insets.mBottom < 0;
    // Opposite insets must leave at least one pixel: at width 540, 270 + 269 passes and 270 + 270
    // is refused.
    if (negative || insets.mLeft + insets.mRight >= gWidth ||
        insets.mTop + insets.mBottom >= gHeight) {
        Log::Warning("Screen: refused safe insets {0} {1} {2} {3} on {4}x{5}", insets.mLeft,
                     insets.mTop, insets.mRight, insets.mBottom, gWidth, gHeight);
        return;
    }
    gInsets = insets;
}

void Screen::Reset() {
    gWidth = kDefaultWidth;
    gHeight = kDefaultHeight;
    Switch() = nullptr;
    gInsets = {};
}

void Screen::SetFullscreenSwitch(FullscreenSwitch fullscreenSwitch) {
    Switch() = std::move(fullscreenSwitch);
}

bool Screen::CanSwitchFullscreen() {
    return static_cast<bool>(Switch());
}

bool Screen::SetFullscreen(bool fullscreen) {
    return Switch() ? Switch()(fullscreen) : false;
}

}  // namespace Platform
