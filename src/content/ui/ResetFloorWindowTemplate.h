#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The prestige offer: a dimmed screen with a card, a close button in its corner, the current
// stage under the title, an inner panel with the next level's badge, the next stage and the
// profit bonus, and the video RESET button at the bottom.
class ResetFloorWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_ResetFloorWindow";
    static constexpr int kPrestigeLevels = 5;  // badges, one per prestige level

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
