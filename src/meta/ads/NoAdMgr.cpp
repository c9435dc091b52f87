/*
 * Keeps the ad-free state in persisted keys and counts the free rewards taken per placement and
 * day. Init creates the two state keys and must run before any query, since the queries
 * dereference them unchecked. Changes to the state are followed by a save event, while the
 * counters are written without one.
 */
#include "meta/ads/NoAdMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/Util.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace Tandem {

void NoAdMgr::Init() {
    mNoAd = std::make_unique<BoolCfgKey>("Global_NoAd", false);
    mNoAdEndTime = std::make_unique<LongCfgKey>("Global_NoAd_EndTime", int64_t{0});
}

bool NoAdMgr::IsNoAdForever() const {
    return mNoAd->Val();
}

double NoAdMgr::LeftTimeOfNoAd() const {
    int64_t end = mNoAdEndTime->Val();
    // Zero marks that no period was ever set; a period that has run out is clamped to 0 below.
    if (end == 0) return 0;
    return std::max(0.0, static_cast<double>(end) - Util::CurrentSecondsOfDouble());
}

bool NoAdMgr::IsNoAd() const {
    return IsNoAdForever() || LeftTimeOfNoAd() > 0;
}

void NoAdMgr::NoAd() {
    mNoAd->Val(true);
    EventManager::Broadcast(LGEventGameSave());
}

void NoAdMgr::IncNoAdForSecs(int secs) {
    if (secs < 0) {
        Platform::Log::Error("NoAdMgr IncNoAdForSecs {0} refused: negative", secs);
        return;
    }
    // With an end of 1000, adding 60 at time 900 gives 1060; at time 1100 the period is over, so
    // it gives 1160.
    if (LeftTimeOfNoAd() > 0) {
        mNoAdEndTime->Val(mNoAdEndTime->Val() + secs);
    } else {
        mNoAdEndTime->Val(Util::CurrentSeconds() + secs);
    }
    EventManager::Broadcast(LGEventGameSave());
}

std::string NoAdMgr::TodayText() {
    Platform::WallClock::Date d = Platform::WallClock::Today();
    return fmt::format("{:04}_{:02}_{:02}", d.mYear, d.mMonth, d.mDay);
}

std::string NoAdMgr::LimitKey(CommonAdType placement, const std::string& date) {
    std::string_view name = CommonAdTypeName(placement);
    // A placement without a name is keyed by its number, so unnamed ones do not share a counter.
    std::string placementText =
        name.empty() ? std::to_string(static_cast<int32_t>(placement)) : std::string(name);
    return "NoAdLimit_" + placementText + "_" + date;
}

std::shared_ptr<IntCfgKey> NoAdMgr::QueryLimitCfg(CommonAdType placement) {
    // The date is part of the id, so the first query after midnight misses the cache and opens a
    // new counter.
    LimitId id{placement, TodayText()};
    auto it = mLimits.find(id);
    if (it != mLimits.end()) return it->second;
    // Holders of a counter keep it alive through their shared pointer when the cache is emptied.
    if (mLimits.size() >= kMaxCachedLimits) mLimits.clear();
    auto key = std::make_shared<IntCfgKey>(LimitKey(placement, id.second), 0);
    mLimits.emplace(std::move(id), key);
    return key;
}

void NoAdMgr::IncLimitCount(CommonAdType placement, int count) {
    if (!IsNoAd()) return;
    std::shared_ptr<IntCfgKey> key = QueryLimitCfg(placement);
    key->Val(key->Val() + count);
}

int NoAdMgr::QueryUsedCount(CommonAdType placement) {
    return QueryLimitCfg(placement)->Val();
}

bool NoAdMgr::IsLimiteForMax(CommonAdType placement, int maxCount) {
    return IsNoAd() && QueryUsedCount(placement) >= maxCount;
}

}  // namespace Tandem
