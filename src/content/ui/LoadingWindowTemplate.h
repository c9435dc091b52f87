#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The start-up screen: an opaque screen with the title, a hint and a spinner, on the system
// layer; it fades out when start-up is done.
class LoadingWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_LoadingWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
