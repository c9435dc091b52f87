/*
 * Keeps the fill amount in range and turns the image's settings into one quad for the draw list.
 */
#include "platform/ui/UiImage.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace Platform {

void UiImage::SetFillAmount(float amount) {
    mFillAmount = std::isnan(amount) ? 0.f : Clamp01(amount);
}

void UiImage::Populate(UiDrawList& list, const Matrix4& toFrame, float groupAlpha) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    UiQuad quad;
    quad.mRect = rt->LocalRect();
    quad.mColor = DrawColor(groupAlpha);
    quad.mTexture = mSprite.mTexture;
    quad.mUv = mSprite.mUv;
    quad.mFill = mFillMethod;
    quad.mFillAmount = mFillAmount;
    quad.mFillReverse = mFillReverse;
    quad.mTransform = toFrame;
    // The path goes along only when there is no direct texture; an empty sprite passes neither,
    // and Submit then draws the quad without calling the resolver.
    list.AddQuad(quad, mSprite.mTexture == 0 ? mSprite.mPath : std::string(), this);
}

}  // namespace Platform
