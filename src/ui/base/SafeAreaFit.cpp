/*
 * Stretches the rect over its parent and pulls its edges in by the safe insets. Fit runs every
 * frame, so two checks hold it back: Unchanged compares everything the fit reads, and after that
 * the insets and scale are compared with those applied last. Rect and RootCanvas keep what they
 * found, to spare the lookups.
 */
#include "ui/base/SafeAreaFit.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tandem {

bool SafeAreaFit::Unchanged() const {
    return mSeenHierarchy == Platform::Transform::HierarchyEpoch() &&
           mSeenEnabled == Platform::Component::EnabledEpoch() &&
           mSeenScaleEpoch == Platform::Canvas::ScaleEpoch() &&
           mSeenWidth == Platform::Screen::Width() && mSeenHeight == Platform::Screen::Height() &&
           mApplied == Platform::Screen::Insets();
}

Platform::RectTransform* SafeAreaFit::Rect() {
    Platform::RectTransform* rect = mRect.Get();
    if (!rect) {
        rect = GetComponent<Platform::RectTransform>();
        mRect = rect;
    }
    return rect;
}

const Platform::Canvas* SafeAreaFit::RootCanvas() {
    const uint64_t hierarchy = Platform::Transform::HierarchyEpoch();
    const uint64_t enabled = Platform::Component::EnabledEpoch();
    const uint64_t canvases = Platform::Canvas::ScaleEpoch();
    // A null result is kept too: a rect without a canvas is not searched again until one of the
    // three epochs moves.
    if (mCanvasHierarchy != hierarchy || mCanvasEnabled != enabled || mCanvasEpoch != canvases) {
        mCanvas = Platform::Canvas::RootCanvasOf(gameObject());
        mCanvasHierarchy = hierarchy;
        mCanvasEnabled = enabled;
        mCanvasEpoch = canvases;
    }
    return mCanvas.Get();
}

void SafeAreaFit::Fit(bool force) {
    // Nothing it reads moved: the last fit stands (and a window's own moves, a position
    // effect, are not undone every frame).
    if (!force && Unchanged()) return;
    auto* rect = Rect();
    if (!rect) return;
    const Platform::SafeInsets insets = Platform::Screen::Insets();
    const Platform::Canvas* canvas = RootCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // Noted before the next check, so that an unrelated change in the hierarchy costs one full
    // pass, not one per frame. Without a rect this point is not reached, and the next Fit tries
    // again.
    mSeenHierarchy = Platform::Transform::HierarchyEpoch();
    mSeenEnabled = Platform::Component::EnabledEpoch();
    mSeenScaleEpoch = Platform::Canvas::ScaleEpoch();
    mSeenWidth = Platform::Screen::Width();
    mSeenHeight = Platform::Screen::Height();
    if (!force && insets == mApplied && scale == mScale) return;
    mApplied = insets;
    mScale = scale;
    // Pixels to canvas units: at scale 2 a top inset of 88 pixels becomes 44 units, set as an
    // upper offset of -44.
    const float unit = scale > 0 ? 1.f / scale : 1.f;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin(
        {static_cast<float>(insets.mLeft) * unit, static_cast<float>(insets.mBottom) * unit});
    rect->SetOffsetMax(
        {-static_cast<float>(insets.mRight) * unit, -static_cast<float>(insets.mTop) * unit});
}

}  // namespace Tandem
