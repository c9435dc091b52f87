/*
 * Counts what the player does by listening to game events and adding to one key per statistic. The
 * best hero level works differently: merge and new-hero events only prompt a fresh reading from
 * the installed source. Init creates the keys before it subscribes, because the handlers use them
 * without a null check.
 */
#include "meta/stats/StatsMgr.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "economy/GameStatusData.h"
#include "economy/GameSubStatus.h"

namespace Tandem {

StatsMgr::~StatsMgr() {
    // The handlers are bound to this object, so they have to be detached before it goes away.
    ClearMsg();
}

void StatsMgr::ClearMsg() {
    StopListening();
}

void StatsMgr::Init() {
    mFightsWon = std::make_unique<IntCfgKey>(kKeyFightsWon, 0);
    mFightsLost = std::make_unique<IntCfgKey>(kKeyFightsLost, 0);
    mBossesBeaten = std::make_unique<IntCfgKey>(kKeyBossesBeaten, 0);
    mBestHeroLevel = std::make_unique<IntCfgKey>(kKeyBestHeroLevel, 0);
    mMerges = std::make_unique<IntCfgKey>(kKeyMerges, 0);
    mSummons = std::make_unique<IntCfgKey>(kKeySummons, 0);
    mCoinsEarned = std::make_unique<DoubleCfgKey>(kKeyCoinsEarned, 0);
    mCoinsSpent = std::make_unique<DoubleCfgKey>(kKeyCoinsSpent, 0);
    mVideosWatched = std::make_unique<IntCfgKey>(kKeyVideosWatched, 0);
    mSubscriptions += EventManager::Subscribe<LGEventKillBoss>(this, &StatsMgr::OnKillBoss);
    mSubscriptions += EventManager::Subscribe<LGEventMergeHero>(this, &StatsMgr::OnMerge);
    mSubscriptions += EventManager::Subscribe<LGEventAddHero>(this, &StatsMgr::OnAddHero);
    mSubscriptions += EventManager::Subscribe<LGCoinChange>(this, &StatsMgr::OnCoinChange);
    mSubscriptions += EventManager::Subscribe<LGRVRewardUser>(this, &StatsMgr::OnVideo);
    mSubscriptions += DataMgr::Instance()->ActGameStatusChange.Add(
        [this](const GameStatusData& data) { OnStatus(data); });
}

double StatsMgr::PlaySeconds() const {
    // Yields 0 both when there is no data manager and when its play-time key has not been created.
    if (!DataMgr::HasInstance()) return 0.0;
    DataMgr* data = DataMgr::Instance();
    return data->mKeyPlaySeconds ? data->mKeyPlaySeconds->Val() : 0.0;
}

void StatsMgr::SetBestHeroLevelSource(std::function<int32_t()> source) {
    mBestHeroLevelSource = std::move(source);
    // A source that is set gets read at once and compared with mBestHeroLevel, so install it only
    // after Init.
    NoteBestHeroLevel();
}

void StatsMgr::OnStatus(const GameStatusData& data) {
    if (data.NewSubStatus == GameSubStatus::EndSuccess) Add(*mFightsWon);
    if (data.NewSubStatus == GameSubStatus::EndFail) Add(*mFightsLost);
}

void StatsMgr::OnKillBoss(const LGEventKillBoss&) {
    Add(*mBossesBeaten);
}

void StatsMgr::OnMerge(const LGEventMergeHero&) {
    Add(*mMerges);
    NoteBestHeroLevel();
}

void StatsMgr::OnAddHero(const LGEventAddHero&) {
    Add(*mSummons);
    NoteBestHeroLevel();
}

void StatsMgr::OnCoinChange(const LGCoinChange& evt) {
    const double change = evt.mChangeVal;
    // A NaN or infinity added once would stay in the running total for good, since no later finite
    // change can bring it back.
    if (!std::isfinite(change)) return;
    if (change > 0) mCoinsEarned->Val(mCoinsEarned->Val() + change);
    // The change is negative here, so subtracting it raises the total: 100 spent and a change of
    // -30 give 130. A change of 0 touches neither total.
    if (change < 0) mCoinsSpent->Val(mCoinsSpent->Val() - change);
}

void StatsMgr::OnVideo(const LGRVRewardUser&) {
    Add(*mVideosWatched);
}

void StatsMgr::NoteBestHeroLevel() {
    if (!mBestHeroLevelSource) return;
    const int32_t now = mBestHeroLevelSource();
    // Written only on a rise: with 12 stored, a reading of 9 leaves 12.
    if (now > mBestHeroLevel->Val()) mBestHeroLevel->Val(now);
}

}  // namespace Tandem
