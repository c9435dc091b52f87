#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The host of the flying reward: a full-screen layer on the tip canvas that lets every touch
// through except on its two kinds of buttons. "Root/FlyReward" is the drifting object, a round
// badge holding one face per kind of reward (named like the kind); "Root/FlyBtns" holds one
// fly button per kind, stacked down the left edge under the HUD's profit button, each with
// the time its offer has left.
class FlyWrapperWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_FlyWrapperWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
