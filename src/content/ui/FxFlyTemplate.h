#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The flying coin of the coin window: a small picture "imgIcon" that the pointer can touch.
class FxFlyTemplate {
public:
    static constexpr const char* kPath = "Particle/FxFly";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
