#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The mission window: a panel with the title, a close button and a clipped column of rows,
// one per mission slot. A row (kItemPath) is a body that slides sideways, with the
// description, the reward beside a coin, a progress bar, and the CLAIM or video SKIP button.
class MissionWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_MissionWindow";
    static constexpr const char* kItemPath = "UI/Prefab/MissionItem";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static Platform::GameObject* BuildItem(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
