#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The save indicator: a small disk in the top-right corner, under the HUD's corner button, and
// the failure message across the screen below the ready screen's buttons. Drawn over the pop-ups;
// takes no touches.
class SaveIndicatorWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_SaveIndicatorWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
