#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The flash-text banner: a bright strip across the upper screen, below the level and the fight
// coins, with one line of large text ("AD coming up..." before an interstitial, "SPEED UP x2!"
// while the boost runs) that flashes from gold to white. Always open on the tips layer; it takes
// no touches and blocks no play.
class FlashTxtWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_FlashTxtWindow";
    static constexpr const char* kIntertitialText = "AD coming up...";
    static constexpr const char* kSpeedUpText = "SPEED UP x2!";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
