#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The coin window: a coin counter at the top left and a diamond counter at the top right. It
// stays open all game, so it does not block play input; it sits on the tip layer, above the
// fight windows and pop-ups, so that flying rewards land on a visible counter.
class CoinWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_CoinWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
