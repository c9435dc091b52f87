#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The level-up window: a pop-up with the title, the old and the new summon level side by side
// (a model slot over each level text) and the OK button.
class UpgradeLevelWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_UpgradeLevelWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
