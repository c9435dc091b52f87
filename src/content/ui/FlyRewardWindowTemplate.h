#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The flying-reward offer: a card with a header (the reward's title and a close button), a
// stage in the middle (the reward's icon, or the best hero's model turning for the extra-hero
// reward) and a footer with the description or the coin amount and the video button. As in
// the new-hero window the stage is drawn by the window's own model camera (its backdrop is a
// mesh on the interface layer), so no image lies over the model and there is no dimming
// backdrop; an invisible full-screen catcher keeps touches from the game behind.
class FlyRewardWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_FlyRewardWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
