#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The backdrop behind masked windows and the click catcher of windows that close on a click
// outside: a dimming image over the whole layer that takes the pointer, with a button.
class WindowCloseTemplate {
public:
    static constexpr const char* kPath = "UI/Prefab/WindowClose";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
