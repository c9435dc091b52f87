/*
 * Forwards each query to the provider registered for it. The pointer is tested on every call, so
 * providers can be registered or removed at any time between calls. A missing one is logged with
 * the names of the interface and the query, and the caller gets a neutral value.
 */
#include "economy/FactoryMgr.h"

#include "platform/Log.h"

namespace Tandem {
namespace {

void LogMissing(const char* provider, const char* query) {
    Platform::Log::Error("FactoryMgr has no {0} registered for {1}", provider, query);
}

}  // namespace

double FactoryMgr::IncomeBasePerSec() const {
    if (!mIModeIncome) {
        LogMissing("IModeIncome", "IncomeBasePerSec");
        // Rewards priced in seconds of income become 0 with this fallback.
        return 0.0;
    }
    return mIModeIncome->IncomeBasePerSec();
}

int32_t FactoryMgr::CurFacID() const {
    if (!mIModeFacory) {
        LogMissing("IModeFacory", "CurFacID");
        // A caller cannot tell this 0 from a provider that answers 0; only the log shows the
        // difference.
        return 0;
    }
    return mIModeFacory->CurFacID();
}

void FactoryMgr::UnlockCurWorld() {
    if (!mIModeFacory) {
        LogMissing("IModeFacory", "UnlockCurWorld");
        return;
    }
    mIModeFacory->UnlockCurWorld();
}

CoinBean* FactoryMgr::mCoinBean() const {
    if (!mICoin) {
        LogMissing("ICoin", "mCoinBean");
        // Callers must test for null before using the account.
        return nullptr;
    }
    return mICoin->mCoinBean();
}

int32_t FactoryMgr::CurMaxHeroLevel() const {
    if (!mIModeHero) {
        LogMissing("IModeHero", "CurMaxHeroLevel");
        return 0;
    }
    return mIModeHero->CurMaxHeroLevel();
}

std::string FactoryMgr::CurMaxHeroShowModel() const {
    if (!mIModeHero) {
        LogMissing("IModeHero", "CurMaxHeroShowModel");
        return {};
    }
    return mIModeHero->CurMaxHeroShowModel();
}

}  // namespace Tandem
