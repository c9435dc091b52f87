/*
 * Opens the exact value window after a long press, either through a button's own event or by
 * timing the press in Update. The pointer handlers only record the press; Update decides when it
 * has lasted long enough.
 */
#include "ui/settings/ExactValueHold.h"

#include "platform/Time.h"
#include "ui/base/ZrButton.h"
#include "ui/settings/ExactValueWindow.h"

namespace Tandem {

Subscription ExactValueHold::Attach(ZrButton& button, std::function<double()> value,
                                    std::string what) {
    return button.onLongPress().AddListener([value = std::move(value), what = std::move(what)] {
        // The value is read when the press fires, so it is current then; an empty function would
        // throw if called.
        if (value) ExactValueWindow::Show(value(), what);
    });
}

void ExactValueHold::OnPointerDown(Platform::PointerEventData&) {
    mPressed = true;
    mShown = false;
    mPressTime = Platform::Time::UnscaledNow();
}

void ExactValueHold::OnPointerUp(Platform::PointerEventData&) {
    mPressed = false;
}

void ExactValueHold::OnPointerExit(Platform::PointerEventData&) {
    // Sliding off the number ends the hold, even with the finger still down.
    mPressed = false;
}

void ExactValueHold::Update() {
    // mShown limits a press to one showing; without it the window would be opened again on every
    // later frame.
    if (!mPressed || mShown || !mValue) return;
    // Pressed at 10.0, it shows nothing at 10.25 and opens on the first update at 10.5 or later.
    if (Platform::Time::UnscaledNow() - mPressTime < kHoldSeconds) return;
    mShown = true;
    ExactValueWindow::Show(mValue(), mWhat);
}

}  // namespace Tandem
