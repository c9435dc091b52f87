#include "battle/roster/AchievementFeed.h"

#include "battle/roster/FactoryDataMgr.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "meta/achievements/AchievementMgr.h"

namespace Pylon {
namespace {

AchievementFeed* sListening = nullptr;  // the feed subscribed now; a newer one replaces it

}  // namespace

void AchievementFeed::Init() {
    if (sListening && sListening != this) sListening->ClearMsg();
    sListening = this;
    if (!mSubscriptions.Empty()) return;
    mSubscriptions += Tandem::EventManager::Subscribe<Tandem::LGEventKillEnemy>(
        this, &AchievementFeed::OnKillEnemy);
}

void AchievementFeed::ClearMsg() {
    StopListening();
    if (sListening == this) sListening = nullptr;
}

void AchievementFeed::OnKillEnemy(const Tandem::LGEventKillEnemy& e) {
    if (e.mNum <= 0) return;  // nothing died: no count, no message
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    Tandem::AchievementMgr* achievements = Tandem::AchievementMgr::Instance();
    if (!roster || !achievements) return;  // the lookups have reported the missing one
    achievements->AddAchievement(FactoryDataMgr::kFactoryID, roster->mMainLV(), e.mNum);
    mKillsCounted += e.mNum;
}

}  // namespace Pylon
