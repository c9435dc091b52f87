#include "meta/tips/TipGiftInfo.h"

#include <algorithm>

#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/TipGift.h"
#include "platform/Random.h"

namespace Tandem {

void TipGiftInfo::Recycle() {
    tipGift->ChangeShowCount(-1);
}

Platform::Sprite TipGiftInfo::TipSprite() const {
    return refTipGift->Icon();
}

double TipGiftInfo::GetRewardCount() const {
    const DataMgr* data = DataMgr::Instance();
    const float seconds =
        Platform::Random::Range(data->FlyCashRewardMinSeconds, data->FlyCashRewardMaxSeconds);
    // "Free cash {0}" and "Gifts bring {0} more gold": both upgrades add their share to every
    // gift (the gold ones also bring the chests sooner, TipGift::RandomGold).
    const double share = std::max(0.0, UpgradeMgr::ProfitOf(ProfitType::FreeCash)) +
                         std::max(0.0, UpgradeMgr::ProfitOf(ProfitType::GoldProduct));
    const double base =
        FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(seconds) * (1.0 + share);
    if (refTipGift->mTipGiftType == TipGiftType::GoldProduct) return base;
    return base * static_cast<double>(0.1f);  // a single-precision tenth, widened
}

}  // namespace Tandem
