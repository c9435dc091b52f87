/*
 * Turns a stream of input events into state that can be asked for at any time: the pointer
 * position, what is held, and what went down or up since the frame began. Feed sorts events:
 * pointer and key events change the one shared InputState, the rest go to Application or Screen.
 * InstallHook fixes the order within a frame: BeginFrame clears the down and up marks, the
 * source's events are fed, then the EventSystem updates. Events fed before BeginFrame lose their
 * marks but keep their held state.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/ui/EventSystem.h"

namespace Platform {
namespace {

struct InputState {
    Vector2 mPosition;                              // last pointer position
    std::array<bool, Input::kButtonCount> mHeld{};  // buttons held now
    std::array<bool, Input::kButtonCount> mDown{};  // went down this frame
    std::array<bool, Input::kButtonCount> mUp{};    // went up this frame
    std::set<std::string> mKeysHeld;                // lower-case names
    std::set<std::string> mKeysDown;
    std::set<std::string> mKeysUp;
};

InputState& State() {
    static InputState state;
    return state;
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kButtonCount;
}

// A button outside 0 to 2 still moves the pointer but sets no flag, so the arrays are not indexed
// out of range.
void FeedPointer(const InputEvent& event) {
    InputState& s = State();
    s.mPosition = event.mPosition;
    if (event.mType != InputEventType::PointerMove && ValidButton(event.mButton)) {
        const bool down = event.mType == InputEventType::PointerDown;
        s.mHeld[event.mButton] = down;
        (down ? s.mDown : s.mUp)[event.mButton] = true;
    }
    // The UI follows the primary button only; moves always matter for hovering.
    if (event.mType == InputEventType::PointerMove || event.mButton == 0) {
        // The flags and the position are stored first, so a UI handler that asks Input during this
        // call already sees this event.
        EventSystem::Get().ProcessPointer(event);
    }
}

void FeedKey(const InputEvent& event) {
    InputState& s = State();
    std::string key = Lower(event.mKey);
    if (key.empty()) return;
    if (event.mType == InputEventType::KeyDown) {
        // A repeat counts as a new press only if the key is not known as held, for example when
        // Reset ran while it was down.
        if (event.mRepeat && s.mKeysHeld.count(key) > 0) return;
        s.mKeysHeld.insert(key);
        s.mKeysDown.insert(key);
    } else {
        // Erasing a key that was not held does nothing, yet the release still shows in mKeysUp for
        // this frame.
        s.mKeysHeld.erase(key);
        s.mKeysUp.insert(key);
    }
}

}  // namespace

Vector2 Input::MousePosition() {
    return State().mPosition;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().mHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().mUp[button];
}

bool Input::GetKey(std::string_view name) {
    return State().mKeysHeld.count(Lower(name)) > 0;
}
bool Input::GetKeyDown(std::string_view name) {
    // Most frames have no key down: no name to lower then (asked for every frame).
    const std::set<std::string>& down = State().mKeysDown;
    return !down.empty() && down.count(Lower(name)) > 0;
}
bool Input::GetKeyUp(std::string_view name) {
    return State().mKeysUp.count(Lower(name)) > 0;
}

void Input::Feed(const InputEvent& event) {
    switch (event.mType) {
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            FeedPointer(event);
            break;
        case InputEventType::KeyDown:
        case InputEventType::KeyUp:
            FeedKey(event);
            break;
        case InputEventType::FocusGained:
            Application::Get().SetFocus(true);
            break;
        case InputEventType::FocusLost:
            Application::Get().SetFocus(false);
            break;
        case InputEventType::Resize:
            Screen::SetSize(event.mWidth, event.mHeight);
            break;
        case InputEventType::Close:
            Application::Get().RequestQuit();
            break;
    }
}

void Input::BeginFrame() {
    InputState& s = State();
    s.mDown.fill(false);
    s.mUp.fill(false);
    s.mKeysDown.clear();
    s.mKeysUp.clear();
}

void Input::InstallHook(EventSource source) {
    Application::Get().AddInputHook([source = std::move(source)] {
        BeginFrame();
        if (source) {
            for (const InputEvent& event : source()) Feed(event);
        }
        // This runs after the events so that it works with the pointer position they left, and it
        // runs in frames without events too.
        EventSystem::Get().Update();
    });
}

void Input::Reset() {
    State() = InputState();
}

}  // namespace Platform
