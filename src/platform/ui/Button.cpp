/*
 * Turns accepted pointer clicks and Press calls into the click event, storing count and time first
 * so that listeners read the current click.
 */
#include "platform/ui/Button.h"

#include "platform/Time.h"

namespace Platform {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.mButton != 0 || !IsInteractable()) return;
    mLastClickCount = data.mClickCount;
    mLastClickTime = data.mClickTime;
    mOnClick.Invoke();
}

void Button::Press() {
    if (!IsInteractable()) return;
    mLastClickCount = 1;
    mLastClickTime = Time::UnscaledNow();
    mOnClick.Invoke();
}

}  // namespace Platform
