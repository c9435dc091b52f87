#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The shop: a dimmed screen with a tall card, the title and a close button at the top, then
// two groups one above the other, time warps (four rows) and boosts (three rows). Each row
// shows the item's icon and short label on the left, what it gives in the middle and a green
// price button with a diamond on the right. The row is its own asset, copied once per item.
class ShopWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_ShopWindow";
    static constexpr const char* kItemPath = "ui/ShopItem";

    static Platform::GameObject* Build(Platform::Transform* parent);
    // One shop row ("item"), anchored at the top of its list.
    static Platform::GameObject* BuildItem(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
