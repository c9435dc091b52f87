#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The next-world offer: a dimmed screen with a card holding three lines of text and a wide
// ENTER button with the unlock cost under its label. A tap outside the card closes it.
class NewWorldWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_NewWorldWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
