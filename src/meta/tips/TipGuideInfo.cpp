/*
 * Runs the rest of a guide tip: Use clears canUse and restarts the countdown, LogicUpdate ticks it
 * while canUse is false, and its action sets canUse again.
 */
#include "meta/tips/TipGuideInfo.h"

#include "meta/tips/RefTipGuide.h"
#include "meta/tips/TipGuide.h"

namespace Tandem {

TipGuideInfo::TipGuideInfo(TipGuide* owner, const RefTipGuide* row)
    : tipGuide(owner),
      refTipGuide(row),
      mCanUseCD(
          row->Time, [this] { canUse = true; }, "TipGuideCanUse") {}

void TipGuideInfo::Use() {
    canUse = false;
    mCanUseCD.Reset();
}

void TipGuideInfo::Recycle() {
    tipGuide->ChangeShowCount(-1);
}

void TipGuideInfo::LogicUpdate() {
    if (!canUse) mCanUseCD.Tick();
}

Platform::Sprite TipGuideInfo::TipSprite() const {
    return refTipGuide->Icon();
}

bool TipGuideInfo::CheckCanUse() const {
    // Depends on the enum's order: Research (1) is refused, Mission (3) passes.
    return static_cast<int>(refTipGuide->mTipGuideType) >=
           static_cast<int>(TipGuideType::Achievement);
}

}  // namespace Tandem
