/*
 * Turns a wheel row into an amount and pays it. GetReward asks GetRewardValue for the amount at
 * the moment of payment, so a Coin prize follows the income of that moment, not of the draw.
 */
#include "meta/spin/SpinInfo.h"

#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "platform/Log.h"

namespace Tandem {

double SpinInfo::GetRewardValue() const {
    switch (refSpin->Reward) {
        case RewardType::Coin:
            // With a base income of 50 per second and a Value of 60, the prize is 3000 coins.
            return FactoryMgr::Instance().IncomeBasePerSec() * refSpin->Value;
        case RewardType::Item:
            return 1;
        case RewardType::Diamond:
        case RewardType::DynamicCoin:
            return refSpin->Value;
    }
    return 0;
}

void SpinInfo::GetReward() const {
    const double v = GetRewardValue();
    switch (refSpin->Reward) {
        case RewardType::Coin:
            if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(v);
            return;
        case RewardType::Diamond:
            DataMgr::Instance()->AddDiamond(v);
            return;
        default:
            Platform::Log::Warning("SpinInfo {0}: this prize kind pays nothing", refSpin->Index);
            return;
    }
}

}  // namespace Tandem
