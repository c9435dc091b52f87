#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/InputEvent.h"

namespace Platform {

// What the game reads of the pointer and the keyboard, as engines offer it: where the
// pointer is, which buttons are held, and which went down or up during this frame.
//
// Positions are pixels with the origin at the bottom-left and y up, as in InputEvent.
// Buttons: 0 is the left button or the touch, 1 the middle one, 2 the right one.
// Key names are the window's (SDL's) names, e.g. "Escape", "Return", "Space", "A"; they are
// compared without regard to case.
//
// The state is fed event by event, from the window or from a script. "This frame" means
// since the last BeginFrame(), which the input hook calls at the start of each frame, so a
// press and a release fed in the same frame both show (down and up), while the button then
// reads as not held. Pointer events for button 0 also go to the UI's EventSystem as they
// arrive, so UI handlers run before the frame's updates.
class Input {
public:
    static constexpr int kButtonCount = 3;
    using EventSource = std::function<std::vector<InputEvent>()>;

    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Takes one event. Besides pointer and key events it applies the window's other news:
    // Resize sets the Screen size, FocusGained/FocusLost reach Application::SetFocus, and Close
    // asks the application to quit.
    static void Feed(const InputEvent& event);
    // Forgets what happened in the last frame (down/up flags); held state and position stay.
    static void BeginFrame();
    // Registers the application's input hook: BeginFrame, then every event of `source` (the
    // window's PollEvents; none in a headless run, where the script feeds events), then the
    // EventSystem's per-frame hover update. Once per application run.
    static void InstallHook(EventSource source = {});

    static void Reset();  // no buttons, no keys, pointer at the origin (tests)
};

}  // namespace Platform
