/*
 * Fills the boost view's texts from its shop entry, doing nothing while info is unset.
 */
#include "ui/BoostView.h"

#include <string>

#include "meta/ShopItemInfo.h"

namespace Tandem {

void BoostView::Refresh() {
    if (!info) return;
    SetText(txtMul, "X2");
    SetText(txtTitle, info->mRefShop->Desc);
    SetText(txtCost, std::to_string(info->mRefShop->Param));
}

}  // namespace Tandem
