#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct WindowSettings {
    int mWidth = 540;  // window size in screen units
    int mHeight = 960;
    std::string mTitle = "Pylon";
    bool mResizable = true;
    bool mHidden = false;      // create without showing (tests, tools)
    bool mFullscreen = false;  // fill the desktop (its size, not a mode change)
    bool mGles = false;        // ask for OpenGL ES 3.0 instead of OpenGL 3.3 core
    bool mVSync = false;       // wait for the display on SwapBuffers
};

// The SDL2 window with its OpenGL context, current on the calling thread.
// Works with any SDL video driver that can make a GL context, including "offscreen"
// (EGL, no display) and "x11" under xvfb-run. With "offscreen" the GL surface keeps the size
// the window was created with: a later resize is reported but draws beyond it are lost, so
// headless runs and screenshots use a fixed window size.
class Window {
public:
    // Opens the window; nullptr and a logged error (also put in `error`) when SDL's video
    // subsystem, the window or the GL context cannot be made. Never aborts.
    static std::unique_ptr<Window> Create(const WindowSettings& settings,
                                          std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains SDL's queue and returns the events this window understands, in order.
    std::vector<InputEvent> PollEvents();
    // Translates one SDL event; false if it is of no interest. Public for tests.
    bool Translate(const SDL_Event& event, InputEvent& out) const;

    void SwapBuffers();
    void MakeCurrent();

    // Drawable size in pixels (differs from the window size on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    bool IsGles() const { return mSettings.mGles; }
    // "offscreen", "x11", ...: the SDL video driver in use.
    std::string VideoDriver() const;
    // Desktop only: fills the screen (borderless, at the desktop's resolution) or goes back to
    // the window. False with a logged warning when the window system refuses.
    bool SetFullscreen(bool fullscreen);
    // Whether `driver` shows nothing on a screen ("offscreen", "dummy").
    static bool IsInvisibleDriver(const std::string& driver);
    SDL_Window* Handle() const { return mWindow; }

private:
    Window() = default;
    Vector2 PointerPixels(int x, int y) const;

    WindowSettings mSettings;
    SDL_Window* mWindow = nullptr;  // owned
    void* mContext = nullptr;       // SDL_GLContext, owned
};

}  // namespace Platform
