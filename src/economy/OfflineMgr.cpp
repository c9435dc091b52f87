#include "economy/OfflineMgr.h"

#include <algorithm>
#include <utility>

#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Util.h"
#include "platform/Log.h"

namespace Tandem {

OfflineMgr::OfferWindow& OfflineMgr::CurrentOfferWindow() {
    static OfferWindow window;
    return window;
}

void OfflineMgr::SetOfferWindow(OfferWindow window) { CurrentOfferWindow() = std::move(window); }

void OfflineMgr::Init() {
    mKeyLastTimes = std::make_unique<LongCfgKey>("Global_LastTime", 0);
}

void OfflineMgr::OnPause(bool pauseStatus) {
    const int64_t now = Util::CurrentSeconds();
    if (pauseStatus) {
        mKeyLastTimes->Val(now);
        return;
    }
    const int64_t last = mKeyLastTimes->Val();
    if (last < 1) return;
    int64_t elapsed = now - last;
    mKeyLastTimes->Val(now);
    Platform::Log::Info("passTime {0}", elapsed);
    if (elapsed < 0) {
        Platform::Log::Warning("OfflineMgr: the clock went back {0} s; no offline time", -elapsed);
        elapsed = 0;
    }
    OnOfflineSecondsLogic(elapsed);
    OnOfflineSeconds.Raise(elapsed);
}

void OfflineMgr::OnOfflineSecondsLogic(int64_t secs) {
    const int64_t paid = std::min(secs, DataMgr::Instance()->OfflineRewardMaxSeconds);
    if (paid <= 0) return;  // nothing earned
    Simulation::ScheduleCall(kPayDelay, [secs, paid] { PayOffline(secs, paid); });
}

void OfflineMgr::PayOffline(int64_t away, int64_t paid) {
    DataMgr* data = DataMgr::Instance();
    const double income = FactoryMgr::Instance().IncomeBasePerSec();
    const double share = income * static_cast<double>(paid) * data->OfflineRewardDefaultMulti;
    double credited = 0;
    if (share > 0) {
        if (CoinMgr* coins = CoinMgr::Instance()) {
            coins->AddCoin(share);
            credited = share;
        }
    }
    if (OfflineMgr* self = Find()) {
        self->mLastAwaySeconds = away;
        self->mLastPaidSeconds = paid;
        self->mLastCredited = credited;
    }
    if (paid > data->OfflineRewardMinSeconds) {
        if (const OfferWindow& window = CurrentOfferWindow()) window(paid);
    }
}

}  // namespace Tandem
