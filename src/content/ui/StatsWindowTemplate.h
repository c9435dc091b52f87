#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The statistics page: a card with one row per figure, its name on the left and its value on
// the right, and the X in the corner. A modal pop-up over the settings.
class StatsWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_StatsWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
