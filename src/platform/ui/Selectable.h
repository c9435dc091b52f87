#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace Platform {

class Graphic;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

// Tints of a selectable's target graphic per state.
struct ColorBlock {
    Color mNormal = Color::White();
    Color mHighlighted{0.96f, 0.96f, 0.96f, 1.f};  // pointer over it
    Color mPressed{0.78f, 0.78f, 0.78f, 1.f};      // held down with the pointer inside
    Color mDisabled{0.78f, 0.78f, 0.78f, 0.5f};    // not interactable
    float mColorMultiplier = 1.f;                  // scales the tint's colour channels
    float mFadeDuration = 0.1f;                    // seconds a state change is meant to take;
                                                   // tints apply at once, callers may time on it
};

// Base of the controls the pointer works: the interactable flag, the visual state
// (normal, highlighted, pressed, disabled) shown as a tint of the target graphic, and the
// pointer callbacks that track whether the pointer is inside and held down. Only the left
// button (or touch) changes the state. The pointer callbacks arrive whether or not the
// control is interactable; subclasses check IsInteractable() before reacting.
// Subclasses that override a callback or Update call the base version.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // The flag set, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;

    // The graphic that shows the state; by default a graphic on the same object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return mColors; }
    void SetColors(const ColorBlock& colors);

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return mPointerInside; }
    bool IsPointerDown() const { return mPointerDown; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows interactability changes made from outside (canvas groups).
    void Update() override;

protected:
    // Shows `state`: tints the target graphic.
    virtual void DoStateTransition(SelectionState state);
    void EvaluateAndTransition();

private:
    bool mInteractable = true;  // the control's own flag
    ColorBlock mColors;
    Handle<Graphic> mTargetGraphic;                       // shows the state; may be none
    bool mPointerInside = false;                          // between enter and exit
    bool mPointerDown = false;                            // between a left press and its release
    SelectionState mShownState = SelectionState::Normal;  // last state transitioned to
    // The canvas groups' verdict, kept until a group, an enabled flag or the hierarchy changes
    // (controls ask every frame; walking the parents each time was the frame's largest cost).
    mutable bool mGroupsAllow = true;
    mutable uint64_t mGroupsEpoch = 0;     // CanvasGroup::Epoch() when computed; 0: never
    mutable uint64_t mEnabledEpoch = 0;    // Component::EnabledEpoch() when computed
    mutable uint64_t mHierarchyEpoch = 0;  // Transform::HierarchyEpoch() when computed
};

}  // namespace Platform
