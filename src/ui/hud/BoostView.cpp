/*
 * Writes one shop entry's label, description and price into its view, serving ad-free items as
 * well as boosts by switching only the label.
 */
#include "ui/hud/BoostView.h"

#include <string>

#include "meta/shop/ShopItemInfo.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"

namespace Tandem {

void BoostView::Refresh() {
    if (!info) return;
    SetText(txtMul, info->mRefShop->Type == ItemType::NoAd ? "NO ADS" : "X2");
    SetText(txtTitle, info->mRefShop->Desc);
    SetText(txtCost, std::to_string(info->mRefShop->Param));
    IconImage::Show(imgIcon.Get(), Platform::Sprite::FromPath(kIconPath));
}

}  // namespace Tandem
