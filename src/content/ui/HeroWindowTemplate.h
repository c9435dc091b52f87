#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The hero book: a pop-up panel with the title, a close button and a scrolling grid of cards,
// three to a line; each card (kCellPath) shows one hero level, locked or with its numbers.
class HeroWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_HeroWindow";
    static constexpr const char* kCellPath = "UI/Prefab/HeroItem";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static Platform::GameObject* BuildCell(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
