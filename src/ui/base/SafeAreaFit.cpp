#include "ui/base/SafeAreaFit.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tandem {

void SafeAreaFit::Fit(bool force) {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) return;
    const Platform::SafeInsets insets = Platform::Screen::Insets();
    const Platform::Canvas* canvas = Platform::Canvas::RootCanvasOf(gameObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // Only on a change: a window's own moves (a position effect) are not undone every frame.
    if (!force && insets == mApplied && scale == mScale) return;
    mApplied = insets;
    mScale = scale;
    const float unit = scale > 0 ? 1.f / scale : 1.f;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin(
        {static_cast<float>(insets.mLeft) * unit, static_cast<float>(insets.mBottom) * unit});
    rect->SetOffsetMax(
        {-static_cast<float>(insets.mRight) * unit, -static_cast<float>(insets.mTop) * unit});
}

}  // namespace Tandem
