#pragma once

#include <string>

#include "core/GameEvents.h"
#include "persistence/DoubleCfgKey.h"

namespace Tandem {

// One persistent coin account. Every change is broadcast at once as LGCoinChange (for game
// logic); views that only redraw the balance get LGCoinOptChange, at most once per 0.2 s.
// Both events are built once and refilled: a listener must copy what it needs. No bound: a
// caller that spends checks the balance first.
class CoinBean {
public:
    static constexpr float CoinChangeBroastInterval = 0.2f;  // seconds between two redraw notices

    // Loads the balance stored under `key` (or `defaultVal`).
    CoinBean(const std::string& key, double defaultVal);

    double mCoin() const;

    // Adds a signed amount (negative to spend), stored at once. A non-finite amount, or one
    // whose result is not finite, is refused with an error and changes nothing.
    void AddCoin(double val);
    // Sets the balance (the roster's first-start grant); non-finite values are refused.
    void ForceSetCoin(double val);
    // Per frame: sends the redraw notice at the end of a 0.2 s period with changes.
    void LogicUpdate();

private:
    void Change(double oldVal, double newVal);

    DoubleCfgKey mKeyCoin;                // the balance; written through on every change
    float mCoinChangePassTime = 0;        // seconds since the last throttle check
    bool mHasCoinChange = false;          // changed since the last redraw notice
    LGCoinChange mLGCoinChange{0, 0, 0};  // refilled for every change
    LGCoinOptChange mLGCoinOptChange;     // sent as it is
};

}  // namespace Tandem
