/*
 * Polls the screen's shape every frame, but touches the rect, the scale and the callback only when
 * mApplied differs from it.
 */
#include "ui/base/ShapeLayout.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Tandem {

bool ShapeLayout::IsWide() {
    return Platform::Screen::Width() > Platform::Screen::Height();
}

void ShapeLayout::SetPlacements(const ShapePlacement& tall, const ShapePlacement& wide) {
    mTall = tall;
    mWide = wide;
    // Forgets the applied shape; otherwise Apply would return early and leave the old placement
    // standing.
    mApplied = -1;
    Apply();
}

void ShapeLayout::Apply() {
    const int wide = IsWide() ? 1 : 0;
    if (wide == mApplied) return;
    mApplied = wide;
    const ShapePlacement& p = wide ? mWide : mTall;
    if (auto* rect = GetComponent<Platform::RectTransform>()) {
        rect->SetLayout(p.mAnchor, p.mAnchor, p.mPivot, rect->SizeDelta(), p.mPosition);
    }
    transform().SetLocalScale({p.mScale, p.mScale, 1.f});
    if (mOnShape) mOnShape(wide == 1);
}

}  // namespace Tandem
