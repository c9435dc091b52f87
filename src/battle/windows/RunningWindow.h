#pragma once

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class Text;
}

namespace Pylon {

// The slim screen of a running fight: the level and the coin balance as they were when the
// fight began (it does not update while open). It leaves play input to the game.
class RunningWindow : public Tandem::BaseWindowWrapper<RunningWindow> {
public:
    Platform::Handle<Platform::Text> mTxtLevel;  // "LEVEL {0}"
    Platform::Handle<Platform::Text> mTxtCoin;   // the balance, short form

    void InitCtrl() override;
    void OnPreOpen() override;
};

}  // namespace Pylon
