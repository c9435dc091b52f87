#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

class Canvas;
class Transform;

// The rectangle of a UI object, laid out inside its parent's rectangle, as engines do it:
//
//   anchors   two points in the parent's rectangle, in fractions of its size (0,0 its
//             bottom-left, 1,1 its top-right); apart, the rectangle stretches with the parent
//   pivot     the point of this rectangle that the position refers to, and about which it
//             scales and turns, in fractions of its own size
//   sizeDelta the size minus the distance between the anchors (the size itself when the
//             anchors meet)
//   anchoredPosition  the pivot's offset from the anchors' reference point (the anchors'
//             box at the pivot's fractions)
//
// Units are the canvas's (pixels unless the canvas scales). The component lives alongside the
// object's Transform and drives its local x and y: laying out writes the local position, and
// a local position changed from outside (a move tween, a SetPosition, a SetParent keeping the
// world position) becomes the new anchored position, so both ways of moving a UI object work.
// A SetParent that keeps the local position keeps the anchored position instead, and the
// object is laid out in its new parent. Rotation, scale and local z are never touched, except
// on a root overlay canvas, whose rectangle is the screen (see Canvas).
//
// An object whose parent has no RectTransform is laid out against an empty rectangle at the
// parent's origin (anchors have no effect). Every query brings the layout of this object and
// its ancestors up to date first; setters also lay out the object's descendants. A query
// skips that work while nothing the layout depends on changed since it was last done.
class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return mPivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // Corners relative to their anchors: the lower-left one from the lower-left anchor and the
    // upper-right one from the upper-right anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Size under the current anchors (changes sizeDelta only).
    void SetSize(Vector2 size);
    // Anchors at the parent's corners, no offsets: fills the parent exactly.
    void Stretch();
    // All five values at once (one layout pass).
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                   Vector2 anchoredPosition);

    // Layout results.
    // The rectangle in the object's own units, relative to its pivot.
    Rect LocalRect() const;
    Vector2 Size() const;
    // World corners: bottom-left, top-left, top-right, bottom-right. For an overlay canvas
    // world x and y are screen pixels.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Axis-aligned bounds of the world corners in x and y.
    Rect WorldRect() const;
    // World position of the rectangle's centre.
    Vector3 WorldCenter() const;
    // Whether the world point (x, y) lies in the rectangle, seen along z (so turned and
    // scaled rectangles test right; a rectangle scaled to nothing contains nothing).
    bool ContainsWorldPoint(Vector2 point) const;

    RectTransform* ParentRect() const;
    // Brings the layout of the ancestors and this object up to date.
    void Refresh() const;
    // Tells the layouts kept up to date that something they depend on changed (a canvas's
    // render mode).
    static void NoteLayoutChange() { ++sLayoutClock; }
    // Refresh() and then the layout of every descendant.
    void RefreshTree() const;

    void Awake() override;

private:
    friend class UiTraversal;
    // Lays out this object only; the parent's layout must be up to date.
    void RefreshSelf() const;
    void LayOut() const;
    // Moves on every change anywhere that a layout may depend on, other than of a transform's
    // pose (its Version() covers that of its ancestors too): a RectTransform's values or layout,
    // a component added or destroyed, a parent changed, a component enabled or disabled, a
    // canvas's settings or activity, the screen's size.
    static uint64_t LayoutKey();
    // Finds the parent's RectTransform and this object's Canvas again if a parent changed or a
    // component came or went anywhere since the last time.
    void LookUp() const;
    void DriveAsRootCanvas() const;
    Vector2 AnchorReference(const Rect& parent) const;
    void RefreshChildren() const;

    Vector2 mAnchorMin{0.5f, 0.5f};  // in fractions of the parent's size
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};                // in fractions of the own size
    mutable Vector2 mSizeDelta{100.f, 100.f};  // beyond the anchors' span; driven on root canvases
    mutable Vector2 mAnchoredPosition;         // pivot from the anchor reference point
    mutable Rect mRect;                        // last layout: own rectangle around the pivot
    mutable Vector3 mWritten;                  // local position the last layout wrote
    mutable bool mLaidOut = false;             // a layout has run
    // The world position a root overlay canvas was last driven to, and the transform's version
    // just after: while both stay, driving it there again changes nothing.
    mutable Vector3 mDrivenTo;
    mutable uint64_t mDrivenVersion = 0;
    mutable RectTransform* mParentRect = nullptr;  // as LookUp() last found them
    mutable const Canvas* mCanvas = nullptr;
    mutable uint64_t mLookupKey = 0;          // hierarchy and component epochs at LookUp()
    mutable uint64_t mFreshKey = 0;           // LayoutKey() after Refresh() last laid out the chain
    mutable uint64_t mFreshVersion = 0;       // the transform's Version() then
    static inline uint64_t sLayoutClock = 1;  // see NoteLayoutChange()
    static inline int sSeenWidth = 0;         // the screen size LayoutKey() saw last
    static inline int sSeenHeight = 0;
};

}  // namespace Platform
