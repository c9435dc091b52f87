/*
 * Scrolls a content rectangle inside a viewport, by dragging, by coasting after release and by
 * easing back from beyond an edge. The drag handlers place the content relative to where the drag
 * began, while the per-frame update measures the velocity during the drag and spends it
 * afterwards. Both ask CalculateOffset() how far the content falls short of covering the view, and
 * both move it through SetContentAnchoredPosition(), which holds locked axes and notifies
 * listeners. Bounds are compared in the viewport's local space.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
namespace {

// Critically damped approach of `target` (the engines' SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite for a smooth time of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame: smooth time 0.1 and
    // dt 0.016 give x = 0.32 and a decay of about 0.726.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree once the output has reached or crossed the target from the side it started
    // on; it is then pinned there, so that it does not swing back.
    if ((target - current > 0.f) == (output > target)) {  // overshot
        output = target;
        velocity = 0.f;
    }
    return output;
}

// How far the content moves when pulled `overStretching` past its edge in a view of `viewSize`.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // Grows ever more slowly and stays below viewSize: 100 past the edge of a view of 200 moves
    // the content about 43.
    float pulled = (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize;
    return overStretching < 0.f ? -pulled : pulled;
}

// Returns a reference, so loops over both axes can write a component by index: 0 is x, anything
// else y.
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    // Without a viewport of its own the scroll area uses its own rectangle. That may be missing
    // too, so callers check for null.
    if (RectTransform* v = mViewport.Get()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    if (!view) return {};
    Rect r = view->LocalRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

Matrix4 ScrollRect::ContentToView() const {
    const RectTransform* content = Content();
    const RectTransform* view = Viewport();
    if (!content || !view) return Matrix4::Identity();
    Matrix4 toView = Matrix4::Identity();
    const Transform* t = &content->transform();
    // Stops before applying the viewport's own matrix, which leaves the result in the viewport's
    // local space without inverting anything.
    for (; t && t != &view->transform(); t = t->Parent())
        toView = Matrix4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale()) * toView;
    if (t) return toView;
    // The content is not under the viewport: only the world way is left.
    return view->transform().LocalToWorld().Inverse() * content->transform().LocalToWorld();
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = Content();
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    const Matrix4 toView = ContentToView();
    const Rect r = content->LocalRect();
    const Vector3 corners[4] = {{r.x, r.y, 0},
                                {r.x, r.y + r.height, 0},
                                {r.x + r.width, r.y + r.height, 0},
                                {r.x + r.width, r.y, 0}};
    // Starts inside out, so the first corner replaces both limits.
    Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        Vector3 p = toView.MultiplyPoint(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Bounds viewBounds = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float size = Axis(max, axis) - Axis(min, axis);
        float viewSize = Axis(viewBounds.mMax, axis) - Axis(viewBounds.mMin, axis);
        float excess = viewSize - size;
        // Content smaller than the view is widened to the view's size, with the pivot choosing the
        // side that gets the padding. Content from 0 to 60 in a view of 100 becomes 0 to 100 with
        // pivot 0, and -40 to 60 with pivot 1, so the edge at the pivot is the one that lines up
        // with the view.
        if (excess <= 0.f) continue;
        float center =
            (Axis(max, axis) + Axis(min, axis)) * 0.5f - excess * (Axis(pivot, axis) - 0.5f);
        Axis(min, axis) = center - viewSize * 0.5f;
        Axis(max, axis) = center + viewSize * 0.5f;
    }
    return {min, max};
}

// Returns the shift that makes the content cover the view again after it has moved by `delta`, or
// zero where it still does. With a view of 0 to 100 and content of 0 to 300, a delta of 20 gives
// -20 and a delta of -250 gives 50. Locked axes stay at zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (mMovementType == ScrollMovementType::Unrestricted) return offset;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const Vector2 min = content.mMin + delta;
    const Vector2 max = content.mMax + delta;
    if (mHorizontal) {
        if (min.x > view.mMin.x) {
            offset.x = view.mMin.x - min.x;
        } else if (max.x < view.mMax.x) {
            offset.x = view.mMax.x - max.x;
        }
    }
    if (mVertical) {
        if (max.y < view.mMax.y) {
            offset.y = view.mMax.y - max.y;
        } else if (min.y > view.mMin.y) {
            offset.y = view.mMin.y - min.y;
        }
    }
    return offset;
}

Vector2 ScrollRect::ToViewport(Vector2 screen) const {
    const RectTransform* view = Viewport();
    if (!view) return screen;
    // Takes the screen point as a world point, as holds on an overlay canvas. Going through the
    // inverse transform allows for the scale: at a scale of 2, 40 pixels of drag are 20 units.
    Vector3 p = view->transform().InverseTransformPoint({screen.x, screen.y, 0});
    return {p.x, p.y};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!mHorizontal) position.x = current.x;
    if (!mVertical) position.y = current.y;
    // Listeners are told only of an actual move, after it has been made. mPreviousPosition is left
    // alone, so that Update() can still measure the move.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    mOnValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float contentMin = Axis(content.mMin, axis);
        float hidden = (Axis(content.mMax, axis) - contentMin) -
                       (Axis(view.mMax, axis) - Axis(view.mMin, axis));
        float viewMin = Axis(view.mMin, axis);
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other. Otherwise content of -200 to 100 in a view of 0 to 100 hides 200 and gives 1. The
        // value is not clamped, so content pulled past an edge reads below 0 or above 1.
        Axis(out, axis) = hidden <= 1e-3f ? (viewMin > contentMin + 1e-3f ? 1.f : 0.f)
                                          : (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each axis notifies on its own, so a listener may first see the new x with the old y.
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = Content();
    if (!content || !Viewport()) return;
    const Bounds bounds = ContentBounds();
    const Bounds view = ViewBounds();
    const float hidden = (Axis(bounds.mMax, axis) - Axis(bounds.mMin, axis)) -
                         (Axis(view.mMax, axis) - Axis(view.mMin, axis));
    // The inverse of NormalizedPosition(): a view starting at 0 with 200 hidden and a value of
    // 0.25 wants the content to start at -50.
    const float wantedMin = Axis(view.mMin, axis) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float target = Axis(anchored, axis) + wantedMin - Axis(bounds.mMin, axis);
    // Stops coasting even when the content is already in place and the next line returns.
    Axis(mVelocity, axis) = 0.f;
    if (std::fabs(target - Axis(anchored, axis)) <= 0.01f) return;
    Axis(anchored, axis) = target;
    // Set directly, so a locked axis can still be positioned from code.
    content->SetAnchoredPosition(anchored);
    // Keeps Update() from reading this jump as drag speed.
    mPreviousPosition = anchored;
    mOnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // The press alone stops coasting, before any drag begins. Easing back from beyond an edge goes
    // on, as Update() suspends it only while mDragging is set.
    if (data.mButton == 0) mVelocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (data.mButton != 0 || !content) return;
    // Uses the position at the drag's start, not the press position, so the content does not jump
    // by the drag threshold.
    mPointerStart = ToViewport(data.mPosition);
    mContentStart = content->AnchoredPosition();
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (!mDragging || data.mButton != 0 || !content) return;
    const Vector2 delta = ToViewport(data.mPosition) - mPointerStart;
    // Worked out from the start of the drag each time, so corrections at the edges do not add up,
    // and bringing the pointer back brings the content back.
    Vector2 position = mContentStart + delta;
    // CalculateOffset() measures from where the content is now, so it gets the difference from the
    // current position.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    if (mMovementType == ScrollMovementType::Elastic) {
        const Bounds view = ViewBounds();
        // The offset has already put the content at the edge; this lets part of the pull through
        // again. An offset of -100 in a view of 200 leaves it about 43 past the edge.
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.mMax.x - view.mMin.x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.mMax.y - view.mMin.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // The velocity is kept, as Update() coasts on it from here.
    if (data.mButton == 0) mDragging = false;
}

void ScrollRect::OnDisable() {
    // The EventSystem skips disabled components, so the end of a drag may not arrive; without this
    // the area would still count as dragged when enabled again.
    mDragging = false;
    mVelocity = {};
}

void ScrollRect::Update() {
    RectTransform* content = Content();
    if (!content || !Viewport()) return;
    const float dt = Time::UnscaledDeltaTime();
    // Also guards the division by dt in the velocity estimate below.
    if (dt <= 0.f) return;
    const Vector2 anchored = content->AnchoredPosition();
    const Vector2 offset = CalculateOffset({});
    if (!mDragging &&
        (offset.x != 0.f || offset.y != 0.f || mVelocity.x != 0.f || mVelocity.y != 0.f)) {
        Vector2 position = anchored;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(mVelocity, axis);
            // Beyond an edge, easing back takes precedence over coasting on that axis, with or
            // without inertia.
            if (mMovementType == ScrollMovementType::Elastic && Axis(offset, axis) != 0.f) {
                float speed = v;
                Axis(position, axis) =
                    SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis),
                               speed, mElasticity, dt);
                v = std::fabs(speed) < 1.f ? 0.f : speed;
            } else if (mInertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: a rate
                // of 0.25 halves the speed in half a second, in one step or thirty.
                v *= std::pow(mDecelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
                Axis(position, axis) += v * dt;
            } else {
                v = 0.f;
            }
        }
        // Coasting may have carried the content past an edge within this frame, so it is brought
        // back before being placed.
        if (mMovementType == ScrollMovementType::Clamped)
            position = position + CalculateOffset(position - anchored);
        SetContentAnchoredPosition(position);
    }
    if (mDragging && mInertia) {
        const Vector2 moved = content->AnchoredPosition() - mPreviousPosition;
        const Vector2 newVelocity = moved * (1.f / dt);
        // Blends the measured speed in gradually, so that one uneven frame does not set the speed
        // at release: a dt of 0.02 takes a fifth of the new value, 0.1 or more all of it.
        const float t = std::min(1.f, dt * 10.f);
        mVelocity = {Lerp(mVelocity.x, newVelocity.x, t), Lerp(mVelocity.y, newVelocity.y, t)};
    }
    // Noted on frames without a drag too, so the first measurement of a new drag does not include
    // earlier coasting.
    mPreviousPosition = content->AnchoredPosition();
}

}  // namespace Platform
