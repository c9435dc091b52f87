#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The running window: the level and the coin balance at the fight's start, at the top, and
// nothing else, so the fight stays in view. It takes no pointer hits.
class RunningWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_RunningWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
