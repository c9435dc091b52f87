#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The cash gift: a card with the gift's picture on a gold disc, its text, the reward with a
// coin, a large orange video button offering ten times as much, and below it the plain
// collect button, which the window shows 2 s after it opens; a close button in the corner.
class TipGiftWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_TipGiftWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
