#pragma once

#include "core/Subscription.h"
#include "meta/fly/FlyRewardType.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class Text;
}

namespace Tandem {

class ZrButton;

// The fly button of one kind: the offer left when the player declined that flying reward.
// Shown while FlyMgr's offer of its kind is open (the message ShowFlyBtn), with the time left;
// a tap opens FlyRewardWindow for the kind again. Lives in FlyWrapperWindow, which forwards
// OnOpen, OnClose and LogicUpdate.
class FlyBtnView : public Platform::Component {
public:
    FlyRewardType mFlyRewardType = FlyRewardType::Coin;  // the kind offered
    Platform::Handle<ZrButton> btnMain;                  // opens the reward window
    Platform::Handle<Platform::Text> txtLeftTime;        // time left on offer ("00:12")

    void OnOpen();
    void OnClose();
    void LogicUpdate();

    // Shows or hides the button for a ShowFlyBtn message of its kind.
    void OnShowFlyBtn(FlyRewardType type, bool open);
    void OnClick();

private:
    void RefreshLeftTime();

    Subscriptions mWhileOpen;  // the tap and the message, from open to close
};

}  // namespace Tandem
