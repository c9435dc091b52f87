#pragma once

#include <string>

#include "core/Observer.h"
#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class Text;
}

namespace Tandem {

class ZrButton;

// The head-up display's profit buff: while none runs, the offer of one (a click opens the
// flying-reward window for the profit reward; only with flying rewards, mEnableFly); while one
// runs, however it was bought, the button says so and counts down its time left, without the
// video badge (a press shows the toast "Buff Is In Effect!"). Follows the data manager's profit
// subject, so it changes at the buff's start and end.
class ProfitBtn : public Platform::Component, public Observer {
public:
    Platform::Handle<ZrButton> btnMain;                // opens the offer
    Platform::Handle<Platform::Text> txtDesc;          // hidden while offered
    Platform::Handle<Platform::Text> txtLeftTime;      // time left of a running buff
    Platform::Handle<Platform::GameObject> goAdBadge;  // the video badge of the offer, optional

    void Start() override;
    // Counts down a running buff's time left.
    void Update() override;

    // Offered (badge on, texts hidden) while the profit multiplier is exactly 1 and flying
    // rewards are on; running (time left shown, no badge) while a buff is in effect; otherwise
    // hidden.
    void RefreshView();
    // The time left as the button shows it ("00:45"; whole seconds, rounded up).
    void SetLeftTime(float leftTime);
    void OnClick();

    void ReCompute() override { RefreshView(); }

private:
    Subscription mClick;   // OnClick, once started
    Subscription mProfit;  // on the profit subject, once started
    // What SetLeftTime last wrote, so that a frame within the same second formats nothing.
    Platform::Handle<Platform::Text> mShownOn;
    float mShownSeconds = 0;
    std::string mShownText;
};

}  // namespace Tandem
