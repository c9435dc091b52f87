#pragma once

#include "platform/render/RenderTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Platform {

// A coloured or pictured rectangle filling its object's rectangle. With a fill method set,
// only the fill amount of it is drawn (a progress bar, a cool-down dial); hits still cover
// the whole rectangle. (Named UiImage because Image is the renderer's picture type.)
class UiImage : public Graphic {
public:
    const Sprite& GetSprite() const { return mSprite; }
    void SetSprite(Sprite sprite) { mSprite = std::move(sprite); }
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod method) { mFillMethod = method; }
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1; a NaN counts as 0
    bool FillReverse() const { return mFillReverse; }
    void SetFillReverse(bool reverse) { mFillReverse = reverse; }

    void Populate(UiDrawList& list, const Matrix4& toFrame, float groupAlpha) const override;

private:
    Sprite mSprite;                             // empty: plain colour
    FillMethod mFillMethod = FillMethod::None;  // None draws it whole
    float mFillAmount = 1.f;                    // 0..1, used with a fill method
    bool mFillReverse = false;                  // fill from the other side / the other way
};

}  // namespace Platform
