#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

class RectTransform;

enum class ScrollMovementType {
    Unrestricted = 0,  // the content goes wherever it is dragged
    Elastic = 1,       // it may be pulled past its edges and springs back
    Clamped = 2,       // it stops at its edges
};

// A scroll area: dragging inside it moves its content (a child of the viewport) and, with
// inertia, the content coasts on after the release, slowing by the deceleration rate per
// second. Positions are the content's anchored position; the normalised position is 0 at the
// left / bottom end and 1 at the right / top end. Movement runs on unscaled time, so a paused
// game still scrolls. A button inside the area that the drag starts on is released without a
// click (see EventSystem). The viewport is this object's rectangle unless set.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* Content() const { return mContent.Get(); }
    void SetContent(RectTransform* content) { mContent = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { mViewport = viewport; }
    bool Horizontal() const { return mHorizontal; }
    void SetHorizontal(bool horizontal) { mHorizontal = horizontal; }
    bool Vertical() const { return mVertical; }
    void SetVertical(bool vertical) { mVertical = vertical; }
    ScrollMovementType MovementType() const { return mMovementType; }
    void SetMovementType(ScrollMovementType type) { mMovementType = type; }
    float Elasticity() const { return mElasticity; }
    void SetElasticity(float seconds) { mElasticity = seconds; }
    bool Inertia() const { return mInertia; }
    void SetInertia(bool inertia) { mInertia = inertia; }
    float DecelerationRate() const { return mDecelerationRate; }
    void SetDecelerationRate(float rate) { mDecelerationRate = Clamp01(rate); }

    Vector2 Velocity() const { return mVelocity; }
    void StopMovement() { mVelocity = {}; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    // Raised whenever the content moves, with the new normalised position.
    UiEvent<Vector2>& OnValueChanged() { return mOnValueChanged; }

    bool IsDragging() const { return mDragging; }

    // Maps points of the content's own space into the viewport's, through the transforms
    // between the two rather than through world space: an ancestor scaled to 0 (a window in
    // its pop-in) would make the world way singular.
    Matrix4 ContentToView() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // Coasting and springing back.
    void Update() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 mMin;
        Vector2 mMax;
    };
    Bounds ViewBounds() const;
    // The content's bounds in the viewport's space, grown to the viewport's size where the
    // content is smaller (anchored by the content's pivot).
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 ToViewport(Vector2 screen) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedOnAxis(float value, int axis);

    Handle<RectTransform> mContent;   // moved by the scrolling
    Handle<RectTransform> mViewport;  // none: this object's rectangle
    bool mHorizontal = true;
    bool mVertical = true;
    ScrollMovementType mMovementType = ScrollMovementType::Elastic;
    float mElasticity = 0.1f;  // seconds to spring back
    bool mInertia = true;
    float mDecelerationRate = 0.135f;  // fraction of the speed left after 1 s
    Vector2 mVelocity;                 // canvas units per second
    bool mDragging = false;
    Vector2 mPointerStart;      // viewport-space point where the drag began
    Vector2 mContentStart;      // content position then
    Vector2 mPreviousPosition;  // content position at the last update
    UiEvent<Vector2> mOnValueChanged;
};

}  // namespace Platform
