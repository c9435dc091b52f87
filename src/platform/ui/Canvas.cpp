/*
 * Keeps the enabled canvases in one list, finds which canvas is the root of a tree and works out
 * the scale that fits a layout to the screen. OnEnable and OnDisable maintain the list;
 * RootCanvases filters and sorts it on each call, so a changed sorting order shows up at the next
 * call. The setters here store their value and then refresh the rectangles through Relayout.
 * Changes to the scale settings or to a canvas's life also move sScaleEpoch, which tells callers
 * that a root or scale they kept may be stale.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
namespace {

// Enabled canvases in enabling order.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    // Worked out before mRenderMode is overwritten, since the old mode is needed for the test.
    const bool leavesOverlay =
        mRenderMode == CanvasRenderMode::ScreenSpaceOverlay && mode != mRenderMode;
    mRenderMode = mode;
    RectTransform::NoteLayoutChange();
    // While a root overlay it was placed on the screen, in world units (z = 0 in the world): a
    // canvas that leaves the overlay starts again at its parent's origin, unscaled, so that one
    // made under a unit floats with the unit and not at the world's origin plane.
    if (leavesOverlay && IsRootCanvas()) {
        transform().SetLocalPosition(Vector3::Zero());
        transform().SetLocalScale(Vector3::One());
    }
    Relayout();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    mReferenceResolution = resolution;
    ++sScaleEpoch;
    Relayout();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    mMatch = Clamp01(match);
    ++sScaleEpoch;
    Relayout();
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    mScaleMode = mode;
    ++sScaleEpoch;
    Relayout();
}

float Canvas::ScaleFactor() const {
    if (mReferenceResolution.x <= 0.f || mReferenceResolution.y <= 0.f) return 1.f;
    const float byWidth = static_cast<float>(Screen::Width()) / mReferenceResolution.x;
    const float byHeight = static_cast<float>(Screen::Height()) / mReferenceResolution.y;
    if (mScaleMode == CanvasScaleMode::Expand) return std::min(byWidth, byHeight);
    // Mixing logarithms lets opposite ratios cancel: with factors 2 and 0.5 and a match of 0.5,
    // the logs 1 and -1 meet at 0 and the result is 1, where a plain average would give 1.25.
    float logWidth = std::log2(byWidth);
    float logHeight = std::log2(byHeight);
    return std::exp2(Lerp(logWidth, logHeight, mMatch));
}

bool Canvas::IsRootCanvas() const {
    for (Transform* p = transform().Parent(); p; p = p->Parent()) {
        bool enabledAbove = false;
        p->gameObject().ForEachComponent<Canvas>([&](Canvas* c) { enabledAbove |= c->Enabled(); });
        if (enabledAbove) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* p = transform().Parent(); p; p = p->Parent()) {
        p->gameObject().ForEachComponent<Canvas>([&](Canvas* c) {
            // The walk goes on to the top: an enabled canvas found higher up replaces the one
            // before, so the topmost wins.
            if (c->Enabled()) root = c;
        });
    }
    return root;
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        t->gameObject().ForEachComponent<Canvas>([&](Canvas* c) {
            if (c->Enabled()) root = c;
        });
    }
    return root;
}

std::vector<Canvas*> Canvas::RootCanvases(CanvasRenderMode mode) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry()) {
        if (c->mRenderMode == mode && !c->IsPendingDestroy() && c->IsActiveAndEnabled() &&
            c->IsRootCanvas()) {
            roots.push_back(c);
        }
    }
    // The registry is in enabling order, and a stable sort keeps that order between equal sorting
    // orders.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->mSortingOrder < b->mSortingOrder;
    });
    return roots;
}

void Canvas::Awake() {
    ++sScaleEpoch;
    // Relayout does nothing without a RectTransform, so one is added before OnEnable asks for it.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    ++sScaleEpoch;
    Registry().push_back(this);
    Relayout();
}

void Canvas::OnDisable() {
    ++sScaleEpoch;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::Relayout() {
    if (auto* rt = GetComponent<RectTransform>()) rt->RefreshTree();
}

}  // namespace Platform
