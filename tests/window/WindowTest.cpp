/*
 * Checks the platform window and renderer against real SDL: what a default open yields, how a
 * start without a usable video driver or GL context fails, and how SDL events become the game's
 * own input events. The tests that need a window open it through a GlTestContext of their own and
 * reach SDL through the window's handle. Event tests first empty the queue with PollEvents, then
 * push or cause events, then poll again, so that the second result holds just what the test set
 * off. Small builders make the raw SDL events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"
#include "platform/render/Window.h"
#include "window/GlTestContext.h"

using namespace Platform;

TEST(WindowTest, OpensTheDefaultPortraitWindowWithACoreContext) {
    PylonTest::GlTestContext gl;
    ASSERT_TRUE(gl.Open()) << gl.mError;
    EXPECT_EQ(gl.mWindow->DrawableWidth(), 540);
    EXPECT_EQ(gl.mWindow->DrawableHeight(), 960);
    EXPECT_FALSE(gl.mWindow->VideoDriver().empty());
    EXPECT_FALSE(gl.mRenderer.IsGles());
    // The wording of the version string comes from the GL driver, so it is printed when the search
    // fails.
    EXPECT_NE(gl.mRenderer.GlVersion().find("Core"), std::string::npos) << gl.mRenderer.GlVersion();
    EXPECT_EQ(SDL_GetWindowFlags(gl.mWindow->Handle()) & SDL_WINDOW_RESIZABLE,
              SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(gl.mWindow->Handle()), "Pylon");
}

TEST(WindowTest, NoVideoDriverIsAClearErrorNotACrash) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The value is copied before setenv runs, because changing the environment may invalidate the
    // pointer getenv returned. Afterwards that pointer is only compared with null.
    std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ScopedCapture log;
    std::string error;
    WindowSettings settings;
    settings.mHidden = true;
    auto window = Window::Create(settings, &error);
    // SDL reads this variable when video starts, so it is put back for later tests in the process.
    // A variable that was unset is removed again, not left as an empty string.
    if (previous != nullptr) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("cannot start SDL video"), std::string::npos) << error;
    // The failure must reach both the caller's string and the log, and the log exactly once at
    // Error level.
    EXPECT_EQ(log->Count("Window: cannot start SDL video", LogLevel::Error), 1);
}

TEST(WindowTest, RendererWithoutAContextFailsCleanly) {
    ScopedCapture log;
    Renderer renderer;
    std::string error;
    // No window was opened in this test, so Init has no GL context to work with and must report
    // that through its result and the message.
    EXPECT_FALSE(renderer.Init(&error));
    EXPECT_FALSE(renderer.IsReady());
    EXPECT_FALSE(error.empty());
    // Everything is a no-op afterwards.
    renderer.BeginFrame(10, 10);
    renderer.BeginUiPass();
    renderer.DrawQuad({});
    renderer.EndFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 0);
    EXPECT_FALSE(renderer.SaveScreenshot(PylonTest::TempPath("none.png")));
}

namespace {

// SDL_Event is a union, so only the member that fits the type is filled and the rest stays zero.
// The button argument is ignored for motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event WindowEvent(Uint8 what, Uint32 windowId) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = windowId;
    return e;
}

}  // namespace

// SDL events pushed on the queue come out of PollEvents in order, translated: pointer
// positions in drawable pixels from the bottom-left, keys by name.
TEST(WindowTest, PollEventsTranslatesPointerKeyFocusAndCloseEvents) {
    PylonTest::GlTestContext gl;
    ASSERT_TRUE(gl.Open()) << gl.mError;
    // Left in the queue, those events would come first in the later result and shift the indexes
    // compared below.
    gl.mWindow->PollEvents();  // whatever the driver reported at creation
    Uint32 id = SDL_GetWindowID(gl.mWindow->Handle());

    struct Case {
        SDL_Event event;
        InputEventType type;
        Vector2 position;
        int button;
        const char* key;
        bool repeat;
    };
    // SDL counts y down from the top, so in a 960 pixel high window y = 20 becomes 960 - 1 - 20 =
    // 939, and 959 becomes 0. Buttons are renumbered too: SDL's left is 1 and its right 3,
    // expected here as 0 and 2.
    const Case cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), InputEventType::PointerDown, {10, 939}, 0, "", false},
        {Mouse(SDL_MOUSEMOTION, 0, 959), InputEventType::PointerMove, {0, 0}, 0, "", false},
        {Mouse(SDL_MOUSEBUTTONUP, 539, 0, SDL_BUTTON_RIGHT),
         InputEventType::PointerUp,
         {539, 959},
         2,
         "",
         false},
        {Key(SDL_KEYDOWN, SDLK_a), InputEventType::KeyDown, {}, 0, "A", false},
        {Key(SDL_KEYDOWN, SDLK_SPACE, true), InputEventType::KeyDown, {}, 0, "Space", true},
        {Key(SDL_KEYUP, SDLK_ESCAPE), InputEventType::KeyUp, {}, 0, "Escape", false},
        // A phone's back button is Escape to the game.
        {Key(SDL_KEYDOWN, SDLK_AC_BACK), InputEventType::KeyDown, {}, 0, "Escape", false},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, id), InputEventType::FocusLost, {}, 0, "", false},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, id),
         InputEventType::FocusGained,
         {},
         0,
         "",
         false},
        {WindowEvent(SDL_WINDOWEVENT_CLOSE, id), InputEventType::Close, {}, 0, "", false},
    };
    for (const Case& c : cases) {
        // SDL_PushEvent takes a non-const pointer, hence the copy of the const case. It returns 1
        // when the event was queued, 0 when a filter dropped it.
        SDL_Event copy = c.event;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    std::vector<InputEvent> events = gl.mWindow->PollEvents();
    // The extra one is the quit event. A wrong count stops the test here, before the loop could
    // index past the end.
    ASSERT_EQ(events.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].mType, cases[i].type);
        EXPECT_EQ(events[i].mPosition, cases[i].position);
        EXPECT_EQ(events[i].mButton, cases[i].button);
        EXPECT_EQ(events[i].mKey, cases[i].key);
        EXPECT_EQ(events[i].mRepeat, cases[i].repeat);
    }
    // Quitting the application and closing the window arrive as the same event type.
    EXPECT_EQ(events.back().mType, InputEventType::Close);
    EXPECT_TRUE(gl.mWindow->PollEvents().empty());
}

TEST(WindowTest, ResizeReportsTheNewDrawableSize) {
    PylonTest::GlTestContext gl;
    ASSERT_TRUE(gl.Open()) << gl.mError;
    // The search below takes the first Resize it finds, so a size event left from creation would
    // be mistaken for the one under test.
    gl.mWindow->PollEvents();
    SDL_SetWindowSize(gl.mWindow->Handle(), 600, 800);
    std::vector<InputEvent> events = gl.mWindow->PollEvents();
    auto resize = std::find_if(events.begin(), events.end(), [](const InputEvent& e) {
        return e.mType == InputEventType::Resize;
    });
    ASSERT_NE(resize, events.end());
    EXPECT_EQ(resize->mWidth, 600);
    EXPECT_EQ(resize->mHeight, 800);
    // The window's own size must agree with the event once the event has been polled.
    EXPECT_EQ(gl.mWindow->DrawableWidth(), 600);
}
