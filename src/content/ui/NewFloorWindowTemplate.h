#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The new-hero announcement: a tall card with a header ("NEW HERO!"), a stage in the middle
// where the new hero's model turns on a pedestal, and a footer with the OK button. The stage
// is drawn by the window's model camera (its backdrop and pedestal are meshes on the
// interface layer), so no interface image lies over it and the window has no dimming
// backdrop; an invisible full-screen catcher still keeps touches from the game behind it.
class NewFloorWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_NewFloorWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
