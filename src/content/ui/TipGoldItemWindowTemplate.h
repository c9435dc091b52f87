#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The treasure chest: a card with a gold title band, the chest's picture, the text, the
// chest's worth with a coin, and a green SELL button. No close button: the chest is sold.
class TipGoldItemWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_TipGoldItemWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
