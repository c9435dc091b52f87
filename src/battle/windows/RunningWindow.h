#pragma once

#include <string>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Pylon {

// The slim screen of a running fight: the level and the coin balance as they were when the
// fight began (they do not update while open), and a speed badge that follows the battle's
// speed (the boost with its time left, taps on the floor). It leaves play input to the game.
class RunningWindow : public Tandem::BaseWindowWrapper<RunningWindow> {
public:
    Platform::Handle<Platform::Text> mTxtLevel;          // "LEVEL {0}"
    Platform::Handle<Platform::Text> mTxtCoin;           // the balance, short form
    Platform::Handle<Platform::GameObject> mSpeedBadge;  // shown while the battle runs faster
    Platform::Handle<Platform::Text> mTxtSpeed;          // "SPEED x2" and the boost's time left

    // The badge's text for a speed factor and the boost's seconds left (0: no boost); empty at
    // normal speed.
    static std::string SpeedText(float speedMul, float boostSecsLeft);

    void InitCtrl() override;
    void OnPreOpen() override;
    void LogicUpdate() override;

private:
    void RefreshSpeed();
    std::string mShownSpeed;  // the badge's text as last set
};

}  // namespace Pylon
