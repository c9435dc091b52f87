#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The interface root: the four layer canvases, scaled from the 540 x 960 portrait reference.
class UIRootTemplate {
public:
    static constexpr const char* kPath = "UI/UIRoot";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
