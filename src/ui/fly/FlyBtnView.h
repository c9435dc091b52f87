#pragma once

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
    // Gone with its scene while open: its message must not outlive it (a later owner at the
    // same address would be taken for it and never registered).
    void OnDestroy() override;
    void LogicUpdate();

    // Shows or hides the button for a ShowFlyBtn message of its kind.
    void OnShowFlyBtn(FlyRewardType type, bool open);
    void OnClick();

private:
    void RefreshLeftTime();

    int mClickListener = 0;  // click listener id while the window is open
};

}  // namespace Tandem
