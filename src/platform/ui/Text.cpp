/*
 * Turns a text's settings into one TextDraw for the draw list, its font size multiplied by a scale
 * that all texts share.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace Platform {

namespace {

float gGlobalScale = 1.f;

}  // namespace

float Text::GlobalScale() {
    return gGlobalScale;
}

void Text::SetGlobalScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.5f && scale <= 3.f) gGlobalScale = scale;
}

void Text::SetFontSize(float size) {
    // A NaN or infinite size becomes 24, while a finite one is clamped, so 0 gives 1.
    mFontSize = std::isfinite(size) ? Clamp(size, 1.f, 256.f) : 24.f;
}

void Text::Populate(UiDrawList& list, const Matrix4& toFrame, float groupAlpha) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || mText.empty()) return;
    TextDraw draw;
    draw.mText = mText;
    draw.mRect = rt->LocalRect();
    draw.mSize = mFontSize * gGlobalScale;
    // Size 24 at scale 1.5 asks for 36 and may shrink to 24; at scales up to 1 no minimum is set
    // here.
    if (gGlobalScale > 1.f) draw.mMinSize = mFontSize;
    draw.mColor = DrawColor(groupAlpha);
    draw.mAlign = mAlign;
    draw.mVAlign = mVAlign;
    draw.mFont = mFont;
    draw.mWrap = mWrap;
    draw.mTransform = toFrame;
    list.AddText(draw, this);
}

}  // namespace Platform
