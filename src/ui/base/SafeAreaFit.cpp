#include "ui/base/SafeAreaFit.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tandem {

void SafeAreaFit::Fit() {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) return;
    const Platform::SafeInsets insets = Platform::Screen::Insets();
    const Platform::Canvas* canvas = Platform::Canvas::RootCanvasOf(gameObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    const float unit = scale > 0 ? 1.f / scale : 1.f;
    const Platform::Vector2 min{static_cast<float>(insets.mLeft) * unit,
                                static_cast<float>(insets.mBottom) * unit};
    const Platform::Vector2 max{-static_cast<float>(insets.mRight) * unit,
                                -static_cast<float>(insets.mTop) * unit};
    // Compared with what the rectangle has, so that a window's reset of its position at an
    // open is undone as well.
    auto near = [](Platform::Vector2 a, Platform::Vector2 b) {
        return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
    };
    if (near(rect->AnchorMin(), {0, 0}) && near(rect->AnchorMax(), {1, 1}) &&
        near(rect->OffsetMin(), min) && near(rect->OffsetMax(), max))
        return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin(min);
    rect->SetOffsetMax(max);
}

}  // namespace Tandem
