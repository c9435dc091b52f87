/*
 * Carries out a shop purchase: checks the diamond balance, takes the price, then pays out by item
 * kind through the coin, ad-free or data manager.
 */
#include "meta/shop/ShopItemInfo.h"

#include "core/Toast.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/Log.h"

namespace Tandem {

void ShopItemInfo::GrantNoAd() const {
    NoAdMgr* noAd = NoAdMgr::Instance();
    if (!noAd) {
        Platform::Log::Error("ShopItemInfo {0}: no ad-free manager to grant", mRefShop->ItemId);
        return;
    }
    noAd->IncNoAdForSecs(mRefShop->Value);
    // Read back after the grant, so the toast tells the whole time left, not just the seconds
    // bought.
    const double left = noAd->LeftTimeOfNoAd();
    Toast::Show("No ads for " + Util::GetTimeDesc(static_cast<float>(left), true) + "!");
    Platform::Log::Info("ShopItemInfo {0}: ad-free, {1} s left", mRefShop->ItemId, left);
}

bool ShopItemInfo::CanUnlocked() const {
    return DataMgr::Instance()->mDiamond() >= mRefShop->Param;
}

void ShopItemInfo::Unlock() const {
    DataMgr* data = DataMgr::Instance();
    if (!CanUnlocked()) {
        Toast::Show(data->Strings.NoEnoughtDiamond);
        return;
    }
    data->AddDiamond(-static_cast<double>(mRefShop->Param));
    if (mRefShop->Type == ItemType::TimeWarp) {
        // With a base income of 50 per second and a Value of 3600 this comes to 180000 coins.
        const double amount = FactoryMgr::Instance().IncomeBasePerSec() * mRefShop->Value;
        if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(amount);
        Toast::Show("Get " + Util::ShortStr(amount, data->mShowDecimal) + " Cash!");
    } else if (mRefShop->Type == ItemType::NoAd) {
        GrantNoAd();
    } else {
        // Every kind other than TimeWarp and NoAd ends up here, so a new ItemType needs its own
        // branch above.
        data->OpenProfitBuff(mRefShop->Value);
        Toast::Show("Profit X2!");
    }
}

}  // namespace Tandem
