/*
 * Gives graphics their blended colour, a rectangle-based hit test and the RectTransform both
 * layout and hit testing depend on.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::DrawColor(float groupAlpha) const {
    // Colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 draw at 0.2.
    return {mColor.r * mTint.r, mColor.g * mTint.g, mColor.b * mTint.b,
            mColor.a * mTint.a * groupAlpha};
}

bool Graphic::HitTest(Vector2 point) const {
    const RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsWorldPoint(point);
}

void Graphic::Awake() {
    if (!GetRectTransform()) gameObject().AddComponent<RectTransform>();
}

}  // namespace Platform
