/*
 * Runs script commands that act as pointer and keyboard input, so a run can be driven without a
 * window. A pointer command parses its point, flips it from screenshot to input pixels and sends
 * events through Input::Feed, the same entry that window events use. Click first finds its point
 * from a scene path and checks what lies on top there. The commands report through their return
 * value: an empty string means success, other text is the reason for the failure.
 */
#include "platform/InputScript.h"

#include <charconv>
#include <cmath>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Script.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
namespace {

// Accepts only text that is a finite number to its last character. "12px" fails because parsing
// stops before the end, and "inf" or "nan", which from_chars does read, fail the isfinite test.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "X Y" in screenshot pixels -> input pixels.
std::string ParsePoint(const std::vector<std::string>& args, Vector2& point) {
    float x = 0, y = 0;
    if (args.size() != 2 || !ParseFloat(args[0], x) || !ParseFloat(args[1], y)) {
        return "expected X Y in pixels from the top-left corner";
    }
    point = InputScript::FromTopLeft({x, y});
    return {};
}

void FeedPointer(InputEventType type, Vector2 at) {
    InputEvent event;
    event.mType = type;
    event.mPosition = at;
    event.mButton = 0;
    Input::Feed(event);
}

std::string Joined(const std::vector<std::string>& args) {
    std::string out;
    // Puts words that were split into arguments back together with single spaces, so the arguments
    // "My" and "Button" name the object "My Button".
    for (const std::string& a : args) out += (out.empty() ? "" : " ") + a;
    return out;
}

// Climbs from go to the root looking for ancestor. A null go, meaning that the pointer hit
// nothing, gives false.
bool IsSelfOrBelow(const GameObject* ancestor, const GameObject* go) {
    for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->Parent()) {
        if (&t->gameObject() == ancestor) return true;
    }
    return false;
}

}  // namespace

void InputScript::RegisterScriptCommands() {
    ScriptCommands::Register("press", Press);
    ScriptCommands::Register("move", Move);
    ScriptCommands::Register("release", Release);
    ScriptCommands::Register("tap", Tap);
    ScriptCommands::Register("click", Click);
    ScriptCommands::Register("key", Key);
    ScriptCommands::Register("screenshot", Screenshot);
}

Vector2 InputScript::FromTopLeft(Vector2 topLeft) {
    // With a height of 720, the top row 0 becomes 719 and the bottom row 719 becomes 0. The
    // formula is its own inverse, which is why ToTopLeft uses it too.
    return {topLeft.x, static_cast<float>(Screen::Height() - 1) - topLeft.y};
}

Vector2 InputScript::ToTopLeft(Vector2 input) {
    return {input.x, static_cast<float>(Screen::Height() - 1) - input.y};
}

std::string InputScript::Press(const std::vector<std::string>& args) {
    Vector2 at;
    if (std::string error = ParsePoint(args, at); !error.empty()) return error;
    FeedPointer(InputEventType::PointerDown, at);
    return {};
}

std::string InputScript::Move(const std::vector<std::string>& args) {
    Vector2 at;
    if (std::string error = ParsePoint(args, at); !error.empty()) return error;
    FeedPointer(InputEventType::PointerMove, at);
    return {};
}

std::string InputScript::Release(const std::vector<std::string>& args) {
    Vector2 at;
    if (std::string error = ParsePoint(args, at); !error.empty()) return error;
    FeedPointer(InputEventType::PointerUp, at);
    return {};
}

std::string InputScript::Tap(const std::vector<std::string>& args) {
    Vector2 at;
    if (std::string error = ParsePoint(args, at); !error.empty()) return error;
    FeedPointer(InputEventType::PointerDown, at);
    FeedPointer(InputEventType::PointerUp, at);
    return {};
}

std::string InputScript::ClickPoint(const std::string& path, Vector2& point) {
    GameObject* go = Scene::Active().Find(path);
    if (!go) return "no object at \"" + path + "\"";
    if (!go->ActiveInHierarchy()) return "\"" + path + "\" is not active";
    const RectTransform* rt = go->GetComponent<RectTransform>();
    Canvas* canvas = Canvas::RootCanvasOf(*go);
    if (!rt || !canvas) return "\"" + path + "\" is not on a UI canvas";
    const Vector3 center = rt->WorldCenter();
    // The centre of a world-space canvas object is a point in the scene and must be projected by
    // the main camera; for the other modes it is used directly as input pixels.
    if (canvas->GetRenderMode() == CanvasRenderMode::WorldSpace) {
        const Camera* camera = Camera::Main();
        if (!camera) return "no camera shows the world-space canvas of \"" + path + "\"";
        const Vector3 screen = camera->WorldToScreenPoint(center);
        point = {screen.x, screen.y};
    } else {
        point = {center.x, center.y};
    }
    return {};
}

std::string InputScript::Click(const std::vector<std::string>& args) {
    if (args.empty()) return "expected the scene path of a UI object";
    const std::string path = Joined(args);
    Vector2 at;
    if (std::string error = ClickPoint(path, at); !error.empty()) return error;
    const GameObject* target = Scene::Active().Find(path);
    const GameObject* top = EventSystem::Get().RaycastTop(at);
    // A hit on a descendant, such as the label inside a button, counts as hitting the target.
    // Anything else only logs a warning, and the click is still sent to where the pointer is, as a
    // player's click would be.
    if (!IsSelfOrBelow(target, top)) {
        const Vector2 shown = ToTopLeft(at);
        Log::Warning("click {0}: the pointer at ({1}, {2}) lands on {3}", path, shown.x, shown.y,
                     top ? top->transform().Path() : std::string("no UI object"));
    }
    FeedPointer(InputEventType::PointerDown, at);
    FeedPointer(InputEventType::PointerUp, at);
    return {};
}

std::string InputScript::Key(const std::vector<std::string>& args) {
    if (args.empty()) return "expected a key name";
    InputEvent event;
    event.mKey = Joined(args);
    // Both events land in the same frame, so GetKeyDown and GetKeyUp report the key while GetKey
    // reads false afterwards.
    event.mType = InputEventType::KeyDown;
    Input::Feed(event);
    event.mType = InputEventType::KeyUp;
    Input::Feed(event);
    return {};
}

std::string InputScript::Screenshot(const std::vector<std::string>& args) {
    if (args.empty()) return "expected a file name";
    if (!RenderSystem::Get().RequestScreenshot(Joined(args)))
        return "no renderer in this run; nothing to capture";
    return {};
}

}  // namespace Platform
