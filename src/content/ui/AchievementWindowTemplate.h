#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The achievement window: a panel with the title, a close button and a recycling list of rows
// (kItemPath: the profit it grants, the description, a count bar, and the GET button or the
// DONE mark), and over it the completion panel with its OK button.
class AchievementWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_AchievementWindow";
    static constexpr const char* kItemPath = "UI/Prefab/AchievementItem";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static Platform::GameObject* BuildItem(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
