/*
 * Turns the gap between the stored time and the return into a payment. OnPause drives it: leaving
 * stores the time, returning measures the gap and schedules PayOffline, and leaving again before
 * that call runs settles through PayShare alone. mPendingPay is set only while a payment waits,
 * which keeps a share from being paid twice.
 */
#include "economy/OfflineMgr.h"

#include <algorithm>
#include <utility>

#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace Tandem {

OfflineMgr::OfferWindow& OfflineMgr::CurrentOfferWindow() {
    static OfferWindow window;
    return window;
}

void OfflineMgr::SetOfferWindow(OfferWindow window) {
    CurrentOfferWindow() = std::move(window);
}

void OfflineMgr::Init() {
    mKeyLastTimes = std::make_unique<LongCfgKey>("Global_LastTime", 0);
    mSubscriptions += DataMgr::Instance()->OnSaveData.Add([this] { OnDataSaved(); });
}

void OfflineMgr::OnDataSaved() {
    // Before the first return mFocused is false, so a save during start-up cannot overwrite the
    // previous session's time before OnPause(false) has read it.
    if (mFocused) mKeyLastTimes->Val(Util::CurrentSeconds());
}

void OfflineMgr::OnPause(bool pauseStatus) {
    int64_t now = Util::CurrentSeconds();
    if (pauseStatus) {
        mFocused = false;
        if (mPendingPay) {
            // Leaving within the delay: the share is paid now, not lost with the record below.
            mPendingPay->Cancel();
            mPendingPay.reset();
            Platform::Log::Info("OfflineMgr pays the share of {0} s at once: the game goes away",
                                mPendingPaid);
            PayShare(mPendingAway, mPendingPaid);
        }
        mKeyLastTimes->Val(now);
        return;
    }
    // Set before the early return below, so on a first run, with nothing stored, the next save
    // writes the first record.
    mFocused = true;
    const int64_t last = mKeyLastTimes->Val();
    if (last < 1) return;
    int64_t elapsed = now - last;
    Platform::Log::Info("passTime {0}", elapsed);
    if (elapsed < 0) {
        // A clock set back must not reset daily limits or stretch boosts either: the game's
        // clock carries on from the saved time.
        Platform::Log::Warning(
            "OfflineMgr: the clock went back {0} s; no offline time, the game carries on from "
            "the saved time",
            -elapsed);
        Platform::WallClock::Advance(static_cast<double>(-elapsed));
        now = last;
        elapsed = 0;
    }
    mKeyLastTimes->Val(now);
    OnOfflineSecondsLogic(elapsed);
    OnOfflineSeconds.Raise(elapsed);
}

void OfflineMgr::OnOfflineSecondsLogic(int64_t secs) {
    // With the default tuning, 1000 s away counts as 300 s, and at a share of 0.1 pays 30 s of
    // income.
    const int64_t paid = std::min(secs, DataMgr::Instance()->OfflineRewardMaxSeconds);
    if (paid <= 0) return;                   // nothing earned
    if (mPendingPay) mPendingPay->Cancel();  // a second return within the delay: its own
    mPendingAway = secs;
    mPendingPaid = paid;
    mPendingPay = Simulation::ScheduleCall(kPayDelay, [this, secs, paid] {
        // Cleared before paying, so an OnPause(true) arriving while the offer opens finds nothing
        // left to pay.
        mPendingPay.reset();
        PayOffline(secs, paid);
    });
}

void OfflineMgr::PayShare(int64_t away, int64_t paid) {
    DataMgr* data = DataMgr::Instance();
    const double income = FactoryMgr::Instance().IncomeBasePerSec();
    const double share = income * static_cast<double>(paid) * data->OfflineRewardDefaultMulti;
    // Stays 0 when there is no income or no CoinMgr, so the account shows only coins really added.
    double credited = 0;
    if (share > 0) {
        if (CoinMgr* coins = CoinMgr::Instance()) {
            coins->AddCoin(share);
            credited = share;
        }
    }
    mLastAwaySeconds = away;
    mLastPaidSeconds = paid;
    mLastCredited = credited;
}

void OfflineMgr::PayOffline(int64_t away, int64_t paid) {
    DataMgr* data = DataMgr::Instance();
    PayShare(away, paid);
    // Compares the capped seconds, and strictly: exactly 60 s with the default minimum pays the
    // share but opens no offer.
    if (paid > data->OfflineRewardMinSeconds) {
        if (const OfferWindow& window = CurrentOfferWindow()) window(paid);
    }
}

}  // namespace Tandem
