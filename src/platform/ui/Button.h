#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// A Selectable that raises OnClick when it is clicked with the left button (or touch) while
// active and interactable. The click's count and time stay readable for listeners that want
// double clicks.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return mOnClick; }

    void OnPointerClick(PointerEventData& data) override;
    // A click as if by the pointer (count 1), e.g. from the keyboard: raises OnClick when
    // active and interactable.
    void Press();

    int LastClickCount() const { return mLastClickCount; }  // of the last click taken
    float LastClickTime() const { return mLastClickTime; }  // unscaled seconds

private:
    UiEvent<> mOnClick;
    int mLastClickCount = 0;
    float mLastClickTime = 0.f;
};

}  // namespace Platform
