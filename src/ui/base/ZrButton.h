#pragma once

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Platform {
class RectTransform;
}

namespace Tandem {

// The framework's press button: a selectable with a click, a long press with a repeating
// tick, an optional double click and a squeeze that shrinks the button while it is held.
//
//   button->onClick().AddListener([] { ... });
//   button->onLongPress().AddListener(...);       // once, after my_longPressTime of holding
//   button->onLongPressTick().AddListener(...);   // with the long press, then every interval
//
// Long-press timing uses scaled game time, so it never fires while the time scale is 0.
// A click that ends a long press is not reported.
class ZrButton : public Platform::Selectable, public Platform::IPointerClickHandler {
public:
    using ButtonClickedEvent = Platform::UiEvent<>;
    using ButtonLongPressEvent = Platform::UiEvent<>;

    ButtonClickedEvent m_OnClick;            // click
    ButtonLongPressEvent m_onLongPress;      // raised once when a press has lasted my_longPressTime
    float mLongPresssInterval = 0.1f;        // seconds between two long-press ticks
    ButtonLongPressEvent m_onLongPressTick;  // raised repeatedly while a long press goes on
    bool mEnableDoubleClick = false;         // only double clicks are reported
    ButtonClickedEvent m_onDoubleClick;      // double click
    bool my_isStartPress = false;            // a press is on and has not become a long press
    float my_curPointDownTime = 0;           // game time of the last press
    float my_longPressTime = 0.6f;           // seconds of holding before the long press
    bool my_longPressTrigger = false;        // the long press fired for the current press
    float mLongProcessInvokeTime = 0;        // game time of the last tick; 0 = none yet
    float _downScale = 0.9f;                 // scale while held
    float _downDuration = 0.2f;              // seconds of the shrink
    float _upDuration = 0.15f;               // seconds of the return

    ButtonClickedEvent& onClick() { return m_OnClick; }
    ButtonLongPressEvent& onLongPress() { return m_onLongPress; }
    ButtonLongPressEvent& onLongPressTick() { return m_onLongPressTick; }
    ButtonClickedEvent& OnDoubleClick() { return m_onDoubleClick; }
    // The button's rectangle (cached on first use); null when it has none.
    Platform::RectTransform* _rectTransform();

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;
    void OnPointerClick(Platform::PointerEventData& data) override;
    // Keyboard or controller "submit": a click, with the pressed look for one colour fade.
    void OnSubmit();
    // Raises onClick when active and interactable (logs "OnPress").
    void Press();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Whether the squeeze animation is running.
    bool IsAnimating() const;

private:
    bool ActiveAndInteractable() const { return IsInteractable(); }
    void Release();
    void LongPressCheck();
    void StopAnimations();
    void StartScale(float beginScale, float endScale, float duration);
    static Platform::Routine ScaleRoutine(Platform::Handle<ZrButton> self, float beginScale,
                                          float endScale, float duration);

    Platform::Handle<Platform::RectTransform> mRect;  // _rectTransform, once looked up
    Platform::RoutineHandle mScaleRoutine;            // the running squeeze, if any
    Platform::Tween mSubmitReturn;                    // the pressed look after a submit
    bool mClickEndsLongPress = false;  // the release just ended a long press: no click for it
};

}  // namespace Tandem
