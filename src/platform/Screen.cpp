#include "platform/Screen.h"

#include <utility>

#include "platform/Log.h"

namespace Platform {
namespace {

int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;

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

void Screen::Reset() {
    gWidth = kDefaultWidth;
    gHeight = kDefaultHeight;
    Switch() = nullptr;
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
