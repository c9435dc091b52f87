#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The "Paused" overlay: a card with the title and two buttons, RESUME and SETTINGS, over a
// dimmed screen. A modal pop-up that fades.
class PauseWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_PauseWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
