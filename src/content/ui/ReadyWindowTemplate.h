#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The ready window: the level at the top, the missions and hero-book buttons at the top right,
// the summon and fight buttons in the strip below the floor, and a tutorial marker over each.
// The middle of the screen stays clear of pointer targets, so heroes can be dragged on the
// floor while it is open.
class ReadyWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_ReadyWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
