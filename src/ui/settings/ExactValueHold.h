#pragma once

#include <functional>
#include <string>

#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Tandem {

class ZrButton;

// Put on a short number the player can press (a counter, a reward): holding it for
// kHoldSeconds shows its exact value (ExactValueWindow). Counts unscaled time, so it works
// while the game is paused. On a button, Attach uses the button's own long press instead, so
// the press still belongs to the button (a click does not follow a long press).
class ExactValueHold : public Platform::Component,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public Platform::IPointerExitHandler {
public:
    static constexpr float kHoldSeconds = 0.5f;

    std::function<double()> mValue;  // the number behind the text; unset shows nothing
    std::string mWhat;               // the unit, e.g. "coins"

    // The value of `button`'s number, shown on its long press. Returns the listener id.
    static Subscription Attach(ZrButton& button, std::function<double()> value, std::string what);

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;
    void Update() override;

private:
    bool mPressed = false;   // held since mPressTime
    bool mShown = false;     // this press has shown the value
    float mPressTime = 0.f;  // unscaled time of the press
};

}  // namespace Tandem
