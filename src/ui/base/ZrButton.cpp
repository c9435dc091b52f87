/*
 * Turns pointer events, submits and per-frame updates into click, double-click and long-press
 * events, and animates the button's scale along the way. Pointer-down records the time and starts
 * the shrink, Update watches the hold through LongPressCheck, and release or exit ends the press
 * and starts the return. The press flags decide whether the click that follows a release is
 * reported. At most one scale routine is tracked, so StopAnimations goes before each StartScale.
 */
#include "ui/base/ZrButton.h"

#include "core/CoDelegator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundMgr.h"

namespace Tandem {

using Platform::Time;

Platform::RectTransform* ZrButton::_rectTransform() {
    if (!mRect) mRect = GetComponent<Platform::RectTransform>();
    return mRect.Get();
}

void ZrButton::OnPointerDown(Platform::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    my_curPointDownTime = Time::Now();
    // Zero makes the first tick due in the same check that raises the long press.
    mLongProcessInvokeTime = 0;
    my_longPressTrigger = false;
    my_isStartPress = true;
    mClickEndsLongPress = false;
    if (ActiveAndInteractable()) {
        StopAnimations();
        StartScale(1.f, _downScale, _downDuration);
    }
}

void ZrButton::OnPointerUp(Platform::PointerEventData& data) {
    Selectable::OnPointerUp(data);
    // The toolkit delivers the click right after the release: remember that this release
    // ended a long press, so that its click is not reported.
    mClickEndsLongPress = my_longPressTrigger;
    // Release clears my_longPressTrigger, so the flag has to be copied before this call.
    Release();
}

void ZrButton::OnPointerExit(Platform::PointerEventData& data) {
    Selectable::OnPointerExit(data);
    Release();
}

void ZrButton::Release() {
    my_isStartPress = false;
    my_longPressTrigger = false;
    if (ActiveAndInteractable()) {
        StopAnimations();
        // Starts from the current scale, so letting go halfway through the shrink, at 0.95 say,
        // grows back from 0.95 without a jump.
        StartScale(transform().LocalScale().x, 1.f, _upDuration);
    }
}

void ZrButton::OnPointerClick(Platform::PointerEventData& data) {
    if (!ActiveAndInteractable() || my_longPressTrigger || mClickEndsLongPress) return;
    if (!mEnableDoubleClick) {
        SoundMgr::Play(SoundMgr::kButton);
        m_OnClick.Invoke();
    } else if (data.mClickCount == 2) {
        m_onDoubleClick.Invoke();
    }
}

void ZrButton::Press() {
    if (!ActiveAndInteractable()) return;
    Platform::Log::Info("OnPress");
    m_OnClick.Invoke();
}

void ZrButton::OnSubmit() {
    Press();
    // Click listeners have just run and may have disabled the button, so its state is checked
    // again.
    if (!ActiveAndInteractable()) return;
    DoStateTransition(Platform::SelectionState::Pressed);
    // Ends the wait of an earlier submit, which would otherwise cut this one's pressed look short.
    mSubmitReturn.Kill();
    Platform::Handle<ZrButton> self(this);
    mSubmitReturn = Platform::Tween::DelayedCall(Colors().mFadeDuration,
                                                 [self] {
                                                     if (ZrButton* b = self.Get())
                                                         b->EvaluateAndTransition();
                                                 })
                        .SetUpdate(true)
                        .SetTarget(this);
}

void ZrButton::Update() {
    // The pressed look of a submit holds until its fade has passed.
    if (!mSubmitReturn.IsActive()) Selectable::Update();
    if (ActiveAndInteractable()) LongPressCheck();
}

void ZrButton::LongPressCheck() {
    const float now = Time::Now();
    if (my_isStartPress && !my_longPressTrigger && now > my_curPointDownTime + my_longPressTime) {
        my_longPressTrigger = true;
        my_isStartPress = false;
        m_onLongPress.Invoke();
    }
    // With the defaults, a press at 10.0 s fires in the first update after 10.6 s and ticks at
    // once; later ticks follow at least 0.1 s apart, at most one per update.
    if (my_longPressTrigger &&
        (mLongProcessInvokeTime == 0 || now >= mLongProcessInvokeTime + mLongPresssInterval)) {
        mLongProcessInvokeTime = now;
        m_onLongPressTick.Invoke();
    }
}

void ZrButton::OnDisable() {
    Selectable::OnDisable();
    StopAnimations();
    // A squeeze stopped midway would leave its partial scale for the next time the button is
    // shown.
    transform().SetLocalScale(Platform::Vector3::One());
}

void ZrButton::OnDestroy() {
    StopAnimations();
    mSubmitReturn.Kill();
}

bool ZrButton::IsAnimating() const {
    return CoDelegator::IsRunning(mScaleRoutine);
}

void ZrButton::StopAnimations() {
    if (mScaleRoutine.IsValid()) CoDelegator::Stop(mScaleRoutine);
    mScaleRoutine = {};
}

void ZrButton::StartScale(float beginScale, float endScale, float duration) {
    // Overwrites the handle without stopping the old routine; two running routines would both
    // write the scale.
    mScaleRoutine = CoDelegator::Start(
        ScaleRoutine(Platform::Handle<ZrButton>(this), beginScale, endScale, duration));
}

// Steps once per displayed frame by the fixed physics step, not the frame time, so the squeeze
// takes a number of frames: 10 for the 0.2 s shrink.
Platform::Routine ZrButton::ScaleRoutine(Platform::Handle<ZrButton> self, float beginScale,
                                         float endScale, float duration) {
    float timer = 0;
    // The epsilon keeps float error from adding a frame: ten 0.02 s steps make 0.2 s.
    while (timer + 1e-5f < duration) {
        // The button may be destroyed between frames, so the handle is resolved again at every
        // step.
        ZrButton* button = self.Get();
        if (!button) co_return;
        float s = beginScale + (endScale - beginScale) * Platform::Clamp01(timer / duration);
        button->transform().SetLocalScale({s, s, s});
        timer += Time::FixedDeltaTime();
        co_await Platform::NextFrame{};
    }
    // The loop stops short of the end: a shrink from 1 to 0.9 in ten steps last sets 0.91. This
    // sets the exact end scale, and is the only step when the duration is 0.
    if (ZrButton* button = self.Get())
        button->transform().SetLocalScale({endScale, endScale, endScale});
}

}  // namespace Tandem
