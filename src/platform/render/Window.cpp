/*
 * Owns an SDL window with its OpenGL context and turns SDL's events into the platform's own
 * InputEvent values. Create starts SDL, requests the context version, then makes the window and
 * the context in that order; the destructor undoes this in reverse. PollEvents feeds each SDL
 * event through Translate, which converts pointer positions and sizes to drawable pixels, so that
 * input and rendering share the same units.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/Log.h"

namespace Platform {
namespace {

std::unique_ptr<Window> Fail(std::string* error, const std::string& message) {
    Log::Error("Window: {0}", message);
    if (error != nullptr) *error = message;
    return nullptr;
}

// SDL reads these attributes while it creates the window and context, so they have to be set
// before SDL_CreateWindow. The versions, ES 3.0 and desktop 3.3 core, match the two version lines
// ShaderProgram writes.
void RequestContext(bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Left and each button not listed here give 0.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_MIDDLE:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Fail(error, std::string("cannot start SDL video: ") + SDL_GetError());
    }
    // Made after SDL has started, so that the destructor's SDL_QuitSubSystem pairs with a
    // successful init. From here on an early return destroys the half-built window, and the
    // destructor's null checks skip what was not created.
    std::unique_ptr<Window> window(new Window());
    window->mSettings = settings;
    RequestContext(settings.mGles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.mResizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.mFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.mHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->mWindow =
        SDL_CreateWindow(settings.mTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.mWidth, settings.mHeight, flags);
    if (window->mWindow == nullptr) {
        // The SDL error is copied into the message before the window's destructor makes further
        // SDL calls that could replace it.
        return Fail(error, std::string("cannot create the window: ") + SDL_GetError());
    }
    window->mContext = SDL_GL_CreateContext(window->mWindow);
    if (window->mContext == nullptr) {
        return Fail(error, std::string("cannot create an OpenGL ") +
                               (settings.mGles ? "ES 3.0" : "3.3 core") +
                               " context: " + SDL_GetError());
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(settings.mVSync ? 1 : 0);
    Log::Info("Window: {0}x{1} on video driver {2}", window->DrawableWidth(),
              window->DrawableHeight(), window->VideoDriver());
    return window;
}

// The context goes before the window it was made for, and both go before the video subsystem that
// they need.
Window::~Window() {
    if (mContext != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    if (mWindow != nullptr) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Empties SDL's queue and keeps the order of arrival; events that Translate turns down are
// dropped.
std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        InputEvent translated;
        if (Translate(event, translated)) events.push_back(std::move(translated));
    }
    return events;
}

bool Window::Translate(const SDL_Event& event, InputEvent& out) const {
    out = InputEvent{};
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.mType = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown
                                                          : InputEventType::PointerUp;
            out.mPosition = PointerPixels(event.button.x, event.button.y);
            out.mButton = ButtonIndex(event.button.button);
            return true;
        case SDL_MOUSEMOTION:
            out.mType = InputEventType::PointerMove;
            out.mPosition = PointerPixels(event.motion.x, event.motion.y);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.mType = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            // A phone's back button is the desktop's Escape: it closes or pauses the same way.
            out.mKey = event.key.keysym.sym == SDLK_AC_BACK ? "Escape"
                                                            : SDL_GetKeyName(event.key.keysym.sym);
            out.mRepeat = event.key.repeat != 0;
            // SDL gives an empty name for a key it does not know, and such a key press is not
            // reported.
            return !out.mKey.empty();
        // SDL also sends this after the last window is asked to close, so one click on the close
        // button can give two Close events.
        case SDL_QUIT:
            out.mType = InputEventType::Close;
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            out.mType = InputEventType::FocusLost;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            out.mType = InputEventType::FocusGained;
            return true;
        // Window events go on to the second switch. The other cases return, because event.window
        // holds valid data for this type alone.
        case SDL_WINDOWEVENT:
            break;
        default:
            return false;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.mType = InputEventType::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.mType = InputEventType::FocusLost;
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            out.mType = InputEventType::Close;
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.mType = InputEventType::Resize;
            // The event carries its size in window units, which differ from pixels on a high-DPI
            // display, so the drawable size is asked for instead.
            out.mWidth = DrawableWidth();
            out.mHeight = DrawableHeight();
            return true;
        default:
            return false;
    }
}

Vector2 Window::PointerPixels(int x, int y) const {
    // SDL reports window units from the top-left; scale to drawable pixels and flip y.
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(mWindow, &windowW, &windowH);
    float sx = windowW > 0 ? static_cast<float>(DrawableWidth()) / windowW : 1.f;
    float sy = windowH > 0 ? static_cast<float>(DrawableHeight()) / windowH : 1.f;
    float px = static_cast<float>(x) * sx;
    // With a 800x600 window and a 1600x1200 drawable, the point (10, 20) gives x = 10 * 2 = 20 and
    // y = 1199 - 20 * 2 = 1159. The top row maps to height - 1, the highest pixel row.
    float py = static_cast<float>(DrawableHeight() - 1) - static_cast<float>(y) * sy;
    return {px, py};
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(mWindow);
}

// GL calls go to the calling thread's current context, so this has to run before drawing here if
// another context was made current.
void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(mWindow, static_cast<SDL_GLContext>(mContext));
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    return h;
}

std::string Window::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL returns null while no video driver is running, and a std::string must not be built from
    // null.
    return name != nullptr ? name : "";
}

bool Window::SetFullscreen(bool fullscreen) {
    // The desktop variant keeps the display's current mode and fits the window to it; flag 0 means
    // windowed.
    if (SDL_SetWindowFullscreen(mWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Window: cannot switch to {0}: {1}", fullscreen ? "fullscreen" : "windowed",
                     SDL_GetError());
        return false;
    }
    return true;
}

// Takes a name as VideoDriver returns it. These two SDL drivers run without showing a window on a
// screen.
bool Window::IsInvisibleDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace Platform
