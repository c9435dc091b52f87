#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The end window: a pop-up panel with the result ("VICTORY!" or "DEFEAT"), the reward, the
// multiplier dial (a fan from x2 on the left to x5 on the right with a swinging needle), the
// video button with the multiplied reward and the collect button.
class EndWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_EndWindow";
    static constexpr float kDialRadius = 120;  // of the fan's tiles around the needle's pivot

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
