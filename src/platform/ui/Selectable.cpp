/*
 * Derives one visual state from the control's own flag, the canvas groups above it and the
 * pointer's inside and down flags, then shows it as a tint on the target graphic. Setters and
 * pointer callbacks store their input first and re-evaluate after. Update catches changes made
 * elsewhere by comparing the current state with the one last shown.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform {

void Selectable::SetInteractable(bool interactable) {
    mInteractable = interactable;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    if (!mInteractable || !IsActiveAndEnabled()) return false;
    // The groups' verdict is reused while all three counters stand still; a change in any of them
    // makes it stale. The control's own flag and active state are tested above on each call, so
    // they are never cached.
    if (mGroupsEpoch != CanvasGroup::Epoch() || mEnabledEpoch != Component::EnabledEpoch() ||
        mHierarchyEpoch != Transform::HierarchyEpoch()) {
        mGroupsAllow = CanvasGroup::AllowsInteraction(gameObject());
        mGroupsEpoch = CanvasGroup::Epoch();
        mEnabledEpoch = Component::EnabledEpoch();
        mHierarchyEpoch = Transform::HierarchyEpoch();
    }
    return mGroupsAllow;
}

Graphic* Selectable::TargetGraphic() const {
    return mTargetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // A graphic being replaced goes back to white, or it would keep the tint of the last state.
    if (Graphic* old = mTargetGraphic.Get(); old && old != graphic)
        old->SetTintColor(Color::White());
    mTargetGraphic = graphic;
    EvaluateAndTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    mColors = colors;
    EvaluateAndTransition();
}

SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Pressed needs both flags: a press dragged off the control shows Normal, and Pressed again if
    // the pointer returns still held.
    if (mPointerDown && mPointerInside) return SelectionState::Pressed;
    if (mPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.mButton != 0) return;
    mPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.mButton != 0) return;
    mPointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    mPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    mPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    if (!mTargetGraphic) mTargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EvaluateAndTransition();
}

void Selectable::OnDisable() {
    mPointerDown = false;
    mPointerInside = false;
    // Normal is passed directly because evaluating a control that is no longer enabled would give
    // Disabled.
    DoStateTransition(SelectionState::Normal);
}

void Selectable::Update() {
    if (CurrentSelectionState() != mShownState) EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition() {
    DoStateTransition(CurrentSelectionState());
}

void Selectable::DoStateTransition(SelectionState state) {
    // Recorded before the null check, so a control without a graphic does not make Update repeat
    // the transition every frame.
    mShownState = state;
    Graphic* target = mTargetGraphic.Get();
    if (!target) return;
    Color tint = mColors.mNormal;
    switch (state) {
        case SelectionState::Normal:
            tint = mColors.mNormal;
            break;
        case SelectionState::Highlighted:
            tint = mColors.mHighlighted;
            break;
        case SelectionState::Pressed:
            tint = mColors.mPressed;
            break;
        case SelectionState::Disabled:
            tint = mColors.mDisabled;
            break;
    }
    const float m = mColors.mColorMultiplier;
    // Alpha stays out of the multiplier: at 2, a channel of 0.78 becomes 1.56 and is clamped to 1,
    // while an alpha of 0.5 stays 0.5.
    target->SetTintColor({Clamp01(tint.r * m), Clamp01(tint.g * m), Clamp01(tint.b * m), tint.a});
}

}  // namespace Platform
