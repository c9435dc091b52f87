#include "meta/tips/TipGiftInfo.h"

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
    // "Free cash {0}": the free-cash upgrades add their share to every cash gift.
    const double base = FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(seconds) *
                        (1.0 + std::max(0.0, UpgradeMgr::ProfitOf(ProfitType::FreeCash)));
    if (refTipGift->mTipGiftType == TipGiftType::GoldProduct) return base;
    return base * static_cast<double>(0.1f);  // a single-precision tenth, widened
}

}  // namespace Tandem
