/*
 * Ends a news tip's offer without calling TipInfo::Recycle, so canUse stays false.
 */
#include "meta/tips/TipNewsInfo.h"

#include "meta/tips/RefTipNew.h"
#include "meta/tips/TipNews.h"

namespace Tandem {

void TipNewsInfo::Recycle() {
    tipNews->ChangeShowCount(-1);
}

Platform::Sprite TipNewsInfo::TipSprite() const {
    return refTipNews->Icon();
}

}  // namespace Tandem
