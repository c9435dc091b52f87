/*
 * Keeps one coin balance in a stored key and announces its changes at two rates. AddCoin and
 * ForceSetCoin validate their input, then share Change, which stores the balance and broadcasts it
 * at once. Change also raises a flag that LogicUpdate turns into the slower redraw notice.
 */
#include "economy/CoinBean.h"

#include <cmath>

#include "core/EventManager.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Tandem {

CoinBean::CoinBean(const std::string& key, double defaultVal) : mKeyCoin(key, defaultVal) {}

double CoinBean::mCoin() const {
    return mKeyCoin.Val();
}

void CoinBean::AddCoin(double val) {
    double old = mKeyCoin.Val();
    double result = old + val;
    // Both checks are needed: two finite numbers can still overflow, as 1e308 + 1e308 gives
    // infinity.
    if (!std::isfinite(val) || !std::isfinite(result)) {
        Platform::Log::Error(
            "CoinBean AddCoin {0} refused: the balance {1} must stay a finite number", val, old);
        return;
    }
    Change(old, result);
}

void CoinBean::ForceSetCoin(double val) {
    if (!std::isfinite(val)) {
        Platform::Log::Error("CoinBean ForceSetCoin {0} refused: not a finite number", val);
        return;
    }
    Change(mKeyCoin.Val(), val);
}

void CoinBean::Change(double oldVal, double newVal) {
    // Stored before the broadcast, so a listener that reads mCoin already gets the new balance.
    mKeyCoin.Val(newVal);
    mHasCoinChange = true;
    mLGCoinChange.mNewVal = newVal;
    mLGCoinChange.mOldVal = oldVal;
    mLGCoinChange.mChangeVal = newVal - oldVal;
    EventManager::Broadcast(mLGCoinChange);
}

void CoinBean::LogicUpdate() {
    mCoinChangePassTime += Platform::Time::DeltaTime();
    // The timer also runs while nothing changes, so a change waits for the end of the current
    // period.
    if (mCoinChangePassTime <= CoinChangeBroastInterval) return;
    if (mHasCoinChange) EventManager::Broadcast(mLGCoinOptChange);
    mCoinChangePassTime = 0;
    mHasCoinChange = false;
}

}  // namespace Tandem
