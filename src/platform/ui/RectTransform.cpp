/*
 * Turns anchors, pivot and size delta into a rectangle and a local position inside the parent's
 * rectangle. A setter first refreshes, which takes in a move made through the transform, then
 * stores its value, advances the shared layout clock and lays out the subtree. A query refreshes
 * too, but returns early while the layout key and the transform's version match those noted last
 * time; otherwise the parents are laid out before this object. The layout step itself either
 * places the object by its anchors or, for an active root overlay canvas, fits it to the screen.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

// Bit for bit, so that a changed zero sign or NaN counts as a change.
template <class T>
bool SameBits(const T& a, const T& b) {
    // A NaN that stays the same compares equal here, where == would report a change at every
    // layout. T must have no padding, since padding bytes would be compared too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                              Vector2 sizeDelta, Vector2 anchoredPosition) {
    // Brings mWritten level with the transform. Otherwise RefreshTree() would see a pending
    // outside move and replace the anchored position given here with it.
    Refresh();
    mAnchorMin = anchorMin;
    mAnchorMax = anchorMax;
    mPivot = pivot;
    mSizeDelta = sizeDelta;
    mAnchoredPosition = anchoredPosition;
    NoteLayoutChange();
    RefreshTree();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, mAnchorMax);
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(mAnchorMin, anchor);
}

// Size delta and anchored position are kept, so the rectangle itself may change: with a size delta
// of 100 in a parent 200 wide, going from anchors that meet to 0 and 1 takes the width from 100 to
// 300.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Refresh();  // take in an outside move before the reference point changes
    mAnchorMin = min;
    mAnchorMax = max;
    NoteLayoutChange();
    RefreshTree();
}

// The anchored position now refers to the new pivot, so the rectangle shifts: 100 wide with
// meeting anchors, a pivot going from 0.5 to 0 moves it right by 50.
void RectTransform::SetPivot(Vector2 pivot) {
    Refresh();
    mPivot = pivot;
    NoteLayoutChange();
    RefreshTree();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Refresh();
    mSizeDelta = sizeDelta;
    NoteLayoutChange();
    RefreshTree();
}

Vector2 RectTransform::AnchoredPosition() const {
    // A move made through the transform becomes the anchored position only during a layout, so one
    // has to run before the value is read.
    Refresh();
    return mAnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Refresh();
    mAnchoredPosition = position;
    NoteLayoutChange();
    RefreshTree();
}

// offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 -
// pivot).
Vector2 RectTransform::OffsetMin() const {
    // With position 10, size delta 100 and pivot 0.5 the offsets are -40 and 60.
    Vector2 p = AnchoredPosition();
    return {p.x - mSizeDelta.x * mPivot.x, p.y - mSizeDelta.y * mPivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 p = AnchoredPosition();
    return {p.x + mSizeDelta.x * (1.f - mPivot.x), p.y + mSizeDelta.y * (1.f - mPivot.y)};
}

// Moves one corner and holds the other. Both offsets derive from mSizeDelta, so the upper one is
// read before that is overwritten. From offsets -40 and 60 with pivot 0.5, a new minimum of 0
// gives size delta 60 and position 30, which leaves the maximum at 60.
void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 min = OffsetMin();
    Vector2 max = OffsetMax();
    min = offset;
    mSizeDelta = {max.x - min.x, max.y - min.y};
    // Makes the Refresh() inside SetAnchoredPosition() use the new size; the descendants are laid
    // out once, after the position is stored too.
    NoteLayoutChange();
    SetAnchoredPosition({min.x + mSizeDelta.x * mPivot.x, min.y + mSizeDelta.y * mPivot.y});
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 min = OffsetMin();
    Vector2 max = offset;
    mSizeDelta = {max.x - min.x, max.y - min.y};
    NoteLayoutChange();
    SetAnchoredPosition({min.x + mSizeDelta.x * mPivot.x, min.y + mSizeDelta.y * mPivot.y});
}

void RectTransform::SetSize(Vector2 size) {
    // The parent's mRect is read directly below, so it has to be up to date.
    Refresh();
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? Vector2{parent->mRect.width, parent->mRect.height} : Vector2{};
    // Solves LayOut()'s size formula for the size delta: 150 wide between anchors 0 and 1 of a
    // parent 200 wide needs -50.
    SetSizeDelta({size.x - (mAnchorMax.x - mAnchorMin.x) * parentSize.x,
                  size.y - (mAnchorMax.y - mAnchorMin.y) * parentSize.y});
}

void RectTransform::Stretch() {
    SetLayout({0, 0}, {1, 1}, mPivot, {0, 0}, {0, 0});
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return mRect;
}

Vector2 RectTransform::Size() const {
    Refresh();
    return {mRect.width, mRect.height};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Refresh();
    // Fetched after Refresh(), as the layout may write the local position this matrix is built
    // from.
    Matrix4 m = transform().LocalToWorld();
    const Rect& r = mRect;
    corners[0] = m.MultiplyPoint({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // On a turned rectangle any corner can be the extreme one, so all four are compared.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector3 RectTransform::WorldCenter() const {
    Refresh();
    return transform().LocalToWorld().MultiplyPoint(
        {mRect.x + mRect.width * 0.5f, mRect.y + mRect.height * 0.5f, 0});
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    Refresh();
    // Solve the x-y part of the local-to-world map for the local point under `point`.
    Matrix4 m = transform().LocalToWorld();
    float a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
    float det = a * d - b * c;
    // Scaled to nothing or seen edge-on, the map has no inverse; leaving here also avoids the
    // division by zero below.
    if (std::fabs(det) < 1e-9f) return false;
    float px = point.x - m.At(0, 3);
    float py = point.y - m.At(1, 3);
    Vector2 local{(d * px - b * py) / det, (a * py - c * px) / det};
    return mRect.Contains(local);
}

// Looks at the direct parent only: a plain object in between gives null even if a RectTransform
// sits higher up.
RectTransform* RectTransform::ParentRect() const {
    LookUp();
    return mParentRect;
}

void RectTransform::LookUp() const {
    const uint64_t key = Transform::HierarchyEpoch() + Scene::ComponentEpoch();
    // A null result is kept as well, so a root does not search again at each call.
    if (key == mLookupKey) return;
    Transform* parent = transform().Parent();
    mParentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    mCanvas = gameObject().GetComponent<Canvas>();
    mLookupKey = key;
}

uint64_t RectTransform::LayoutKey() {
    // The screen size is polled here; a change advances the clock, which makes every stored key
    // stale.
    if (Screen::Width() != sSeenWidth || Screen::Height() != sSeenHeight) {
        sSeenWidth = Screen::Width();
        sSeenHeight = Screen::Height();
        NoteLayoutChange();
    }
    // A sum of counters that only grow: it stays exactly while every one stays.
    return sLayoutClock + Scene::ComponentEpoch() + Transform::HierarchyEpoch() +
           Component::EnabledEpoch() + GameObject::WatchedActivityEpoch() + Canvas::ScaleEpoch();
}

void RectTransform::Refresh() const {
    // Laid out again, nothing would change: nothing it reads changed since the last time.
    if (mFreshKey == LayoutKey() && mFreshVersion == transform().Version()) return;
    // Root first, down to this one: parents lay out before their children.
    if (const RectTransform* parent = ParentRect()) parent->Refresh();
    RefreshSelf();
    // Both marks are taken after the layout, because RefreshSelf() may itself advance the clock
    // and move the transform. Marks taken before would make the next query lay out again for
    // nothing.
    mFreshKey = LayoutKey();
    mFreshVersion = transform().Version();
}

void RectTransform::RefreshTree() const {
    Refresh();
    RefreshChildren();
}

// Goes down without checking keys, each child before its own children, since these read its mRect.
// A child without a RectTransform ends the walk on that branch.
void RectTransform::RefreshChildren() const {
    for (Transform* child : transform().Children()) {
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) {
            rt->RefreshSelf();
            rt->RefreshChildren();
        }
    }
}

void RectTransform::Awake() {
    Refresh();
}

// With a parent from -100 to 100, anchors 0 and 1 and pivot 0.25, the reference is -50. When the
// anchors meet, the pivot drops out.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    float minX = parent.x + mAnchorMin.x * parent.width;
    float minY = parent.y + mAnchorMin.y * parent.height;
    float maxX = parent.x + mAnchorMax.x * parent.width;
    float maxY = parent.y + mAnchorMax.y * parent.height;
    return {minX + (maxX - minX) * mPivot.x, minY + (maxY - minY) * mPivot.y};
}

// Compares the results before and after, so that the clock advances only on a real change.
// Advancing it each time would make all stored keys stale and defeat the early return in
// Refresh().
void RectTransform::RefreshSelf() const {
    const Vector2 sizeDelta = mSizeDelta;
    const Vector2 anchoredPosition = mAnchoredPosition;
    const Rect rect = mRect;
    const Vector3 written = mWritten;
    const bool laidOut = mLaidOut;
    LayOut();
    if (!SameBits(sizeDelta, mSizeDelta) || !SameBits(anchoredPosition, mAnchoredPosition) ||
        !SameBits(rect, mRect) || !SameBits(written, mWritten) || laidOut != mLaidOut) {
        NoteLayoutChange();
    }
}

void RectTransform::LayOut() const {
    LookUp();
    // A nested, disabled or world-space canvas falls through and is laid out like any other
    // element.
    if (const Canvas* canvas = mCanvas;
        canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() &&
        canvas->GetRenderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
        DriveAsRootCanvas();
        return;
    }
    Transform& t = transform();
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->mRect : Rect{};
    const Vector2 reference = AnchorReference(parentRect);
    const Vector3 local = t.LocalPosition();
    // An outside move of the local position becomes the anchored position (see the class
    // comment); before the first layout, only a position someone actually set counts.
    const bool moved = mLaidOut ? (local.x != mWritten.x || local.y != mWritten.y)
                                : (local.x != 0.f || local.y != 0.f);
    // The inverse of the placement below: with reference 20 and an outside move to 50, the
    // anchored position becomes 30, which places the object at 50 again.
    if (moved) mAnchoredPosition = {local.x - reference.x, local.y - reference.y};
    const float width = (mAnchorMax.x - mAnchorMin.x) * parentRect.width + mSizeDelta.x;
    const float height = (mAnchorMax.y - mAnchorMin.y) * parentRect.height + mSizeDelta.y;
    // The pivot is the origin: 180 wide with pivot 0.25 runs from -45 to 135.
    mRect = {-mPivot.x * width, -mPivot.y * height, width, height};
    const Vector3 placed{reference.x + mAnchoredPosition.x, reference.y + mAnchoredPosition.y,
                         local.z};
    if (placed.x != local.x || placed.y != local.y) t.SetLocalPosition(placed);
    mWritten = placed;
    mLaidOut = true;
}

// A root overlay canvas covers the screen: its size is the screen in canvas units, its scale
// the canvas's scale factor, and its pivot sits at the pivot's fractions of the screen.
void RectTransform::DriveAsRootCanvas() const {
    const Canvas* canvas = mCanvas;
    // On a screen 1920 pixels wide, a factor of 2 gives 960 units, which the scale of 2 turns back
    // into 1920 pixels.
    const float scale = canvas->ScaleFactor();
    const float width = static_cast<float>(Screen::Width()) / scale;
    const float height = static_cast<float>(Screen::Height()) / scale;
    Transform& t = transform();
    t.SetLocalScale({scale, scale, 1.f});
    const Vector3 world{static_cast<float>(Screen::Width()) * mPivot.x,
                        static_cast<float>(Screen::Height()) * mPivot.y, 0.f};
    // A version other than the one noted after the last drive means that the transform or an
    // ancestor changed since, so the position is put back.
    if (mDrivenVersion != t.Version() || !SameBits(world, mDrivenTo)) {
        t.SetPosition(world);
        mDrivenTo = world;
        mDrivenVersion = t.Version();
    }
    // Overwrites whatever was set before, so SizeDelta() on a driven canvas reports the screen in
    // canvas units.
    mSizeDelta = {width, height};
    mAnchoredPosition = {};
    mRect = {-mPivot.x * width, -mPivot.y * height, width, height};
    // Read back as a local position, since the object may have a parent. If the canvas stops being
    // driven, the next ordinary layout does not take this placement for an outside move.
    mWritten = t.LocalPosition();
    mLaidOut = true;
}

}  // namespace Platform
