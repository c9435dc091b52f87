#include "meta/shop/ShopItemInfo.h"

#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "core/Toast.h"

namespace Tandem {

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
        const double amount = FactoryMgr::Instance().IncomeBasePerSec() * mRefShop->Value;
        if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(amount);
        Toast::Show("Get " + Util::ShortStr(amount, data->mShowDecimal) + " Cash!");
    } else {
        data->OpenProfitBuff(mRefShop->Value);
        Toast::Show("Profit X2!");
    }
}

}  // namespace Tandem
