/*
 * Shows one time warp and handles its purchase, reading the offer from the shop item set on the
 * view. Both methods do nothing while no item is set.
 */
#include "ui/shop/TimeWarpView.h"

#include <string>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/Transform.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"

namespace Tandem {

void TimeWarpView::Refresh() {
    if (!info) return;
    const RefShop& row = *info->mRefShop;
    SetText(txtMul, row.Desc);
    // The payout follows the current base income: 50 coins per second and a Value of 3600 show
    // 180000, shortened.
    SetText(txtTitle, Util::ShortStr(FactoryMgr::Instance().IncomeBasePerSec() * row.Value,
                                     DataMgr::Instance()->mShowDecimal));
    SetText(txtCost, std::to_string(row.Param));
    IconImage::Show(imgIcon.Get(), Platform::Sprite::FromPath(kIconPath));
}

void TimeWarpView::OnClick() {
    if (!info) return;
    if (!info->CanUnlocked()) {
        Toast::Show("Not much diamonds");
        return;
    }
    info->Unlock();
    // Without a transform the coins start from the origin.
    const Platform::Transform* from = Trans.Get();
    EventManager::Broadcast(LGCoinFly(
        CurrencyType::Cash, from ? from->Position() : Platform::Vector3{}, kCoinFlyCount));
}

}  // namespace Tandem
