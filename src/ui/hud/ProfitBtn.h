#pragma once

#include "core/Observer.h"
#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class Text;
}

namespace Tandem {

class ZrButton;

// The head-up display's offer of the profit buff: shown while no profit buff runs, a click
// opens the flying-reward window for the profit reward. Follows the data manager's profit
// subject, so it hides when the buff starts and comes back when it ends. The offer belongs to
// the flying rewards: without them (mEnableFly off) the button stays hidden.
class ProfitBtn : public Platform::Component, public Observer {
public:
    Platform::Handle<ZrButton> btnMain;            // opens the offer
    Platform::Handle<Platform::Text> txtDesc;      // hidden while offered
    Platform::Handle<Platform::Text> txtLeftTime;  // hidden while offered

    void Start() override;

    // Shown and interactable, texts hidden, while the profit multiplier is exactly 1 (and
    // flying rewards are on); otherwise the whole button is hidden.
    void RefreshView();
    void SetLeftTime(float) {}
    void OnClick();

    void ReCompute() override { RefreshView(); }

private:
    Subscription mClick;   // OnClick, once started
    Subscription mProfit;  // on the profit subject, once started
};

}  // namespace Tandem
