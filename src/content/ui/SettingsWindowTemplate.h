#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The settings: a tall card with a row per setting (its name on the left, its buttons on the
// right), the statistics button at the foot and the X in the corner. A modal pop-up.
class SettingsWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_SettingsWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
