/*
 * Supplies a news tip's icon and frees its place in the count when recycled.
 */
#include "meta/TipNewsInfo.h"

#include "meta/RefTipNew.h"
#include "meta/TipNews.h"

namespace Tandem {

void TipNewsInfo::Recycle() {
    tipNews->ChangeShowCount(-1);
}

Platform::Sprite TipNewsInfo::TipSprite() const {
    return refTipNews->Icon();
}

}  // namespace Tandem
