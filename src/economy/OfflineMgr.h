#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/LogicSingleton.h"
#include "core/Simulation.h"
#include "persistence/LongCfgKey.h"
#include "persistence/Notification.h"

namespace Tandem {

// Offline earnings: measures the time the game spent in the background or closed and, one
// second of game time after the return, pays a share of the income for it at once
// (OfflineRewardDefaultMulti of at most OfflineRewardMaxSeconds) and, for an absence longer
// than OfflineRewardMinSeconds, offers the whole of it in the offer window the interface
// installs (OfflineWindow, through SetOfferWindow). Created by the
// launcher under mEnableOffline, which calls OnPause on focus changes and quit once start-up
// has completed, and OnPause(false) at the end of start-up (a cold start is a return).
// While the game is in front, every save of the data manager records the time too, so that
// after a crash only the time since the last save counts as time away; a focus loss or quit
// before the delayed payment pays the automatic share at once.
class OfflineMgr : public LogicSingleton<OfflineMgr> {
public:
    static constexpr float kPayDelay = 1.0f;  // game seconds from the return to the payment

    void Init() override;

    // true: the game goes away (the time is recorded). false: it is back (the time away is
    // measured from the last record, paid and offered). Nothing is measured before the first
    // record; a clock that went backwards counts as no time away.
    void OnPause(bool pauseStatus);
    // Pays the automatic share for `secs` seconds away (capped) and opens the offer.
    void OnOfflineSecondsLogic(int64_t secs);

    // Opens the offer for `paid` seconds away; installed by the interface. Without one the
    // share is paid and nothing is offered.
    using OfferWindow = std::function<void(int64_t paid)>;
    static void SetOfferWindow(OfferWindow window);

    // The last return, for the welcome-back account: seconds away, seconds counted (the cap
    // applied) and the coins already credited for them.
    int64_t mLastAwaySeconds = 0;
    int64_t mLastPaidSeconds = 0;
    double mLastCredited = 0;

    std::unique_ptr<LongCfgKey> mKeyLastTimes;  // "Global_LastTime": last loss or return; 0 = never
    Notification<int64_t> OnOfflineSeconds;     // raised with the seconds away on every return

private:
    void PayOffline(int64_t away, int64_t paid);
    // Credits the automatic share of `paid` seconds and keeps the account of the return.
    void PayShare(int64_t away, int64_t paid);
    void OnDataSaved();

    Simulation::CallPtr mPendingPay;  // the delayed payment of the last return, while it waits
    int64_t mPendingAway = 0;         // its seconds away
    int64_t mPendingPaid = 0;         // and the seconds it counts
    bool mFocused = false;            // the game is in front (since the last return)
    static OfferWindow& CurrentOfferWindow();
};

}  // namespace Tandem
