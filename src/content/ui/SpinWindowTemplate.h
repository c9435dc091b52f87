#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The lucky wheel: a dimmed screen with a tall card, the title and a close button at the top,
// the wheel in the middle (a still rim, eight prize tiles on spokes that turn, and a marker at
// the top that points at the prize won) and the video spin button below it.
class SpinWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_SpinWindow";
    static constexpr int kSegments = 8;  // prize tiles on the wheel; the spin table has as many

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
