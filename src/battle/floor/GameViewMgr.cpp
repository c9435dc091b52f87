/*
 * Ties the game status and the roster's events to the one battle floor in play, held in mFloor.
 * Init subscribes the handlers; after that a status change swaps the fight windows and builds,
 * starts or ends the floor, while summons, merges, moves and guide changes are passed straight on
 * to it. The handlers look the floor up through its handle at each call, so an event that arrives
 * while no floor is up is dropped.
 */
#include "battle/floor/GameViewMgr.h"

#include "battle/BattleRes.h"
#include "battle/floor/Floor.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/LGEventReloadHero.h"
#include "battle/windows/EndWindow.h"
#include "battle/windows/ReadyWindow.h"
#include "battle/windows/RunningWindow.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "economy/GameMainStatus.h"
#include "economy/GameStatusData.h"
#include "economy/GameSubStatus.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "presentation/ObjectPool.h"
#include "ui/base/WindowMgr.h"

namespace Pylon {

using Tandem::GameSubStatus;

void GameViewMgr::Init() {
    // A second Init would add the handlers again, and one summon would then reach AddHeroView
    // twice.
    if (mSubscribed) return;
    mSubscribed = true;
    if (Tandem::DataMgr* data = Tandem::DataMgr::Instance()) {
        mSubscriptions += data->ActGameStatusChange.Add(
            [this](const Tandem::GameStatusData& d) { OnGameStatusChange(d); });
        // The data manager is set up before the game's logic; its guide key exists by then.
        if (data->mKeyGuideLevel)
            mSubscriptions += data->mKeyGuideLevel->OnChange0.Add([this] { OnGuideLevelChange(); });
    }
    mSubscriptions +=
        Tandem::EventManager::Subscribe<Tandem::LGEventAddHero>(this, &GameViewMgr::OnAddHero);
    mSubscriptions +=
        Tandem::EventManager::Subscribe<Tandem::LGEventMergeHero>(this, &GameViewMgr::OnMergeHero);
    mSubscriptions +=
        Tandem::EventManager::Subscribe<LGEventReloadHero>(this, &GameViewMgr::OnReloadHero);
}

void GameViewMgr::Unsubscribe() {
    // Cleared together with the subscriptions, so that a later Init can subscribe afresh.
    mSubscribed = false;
    mSubscriptions.Clear();
}

void GameViewMgr::OnDestroy() {
    Unsubscribe();
}

void GameViewMgr::LogicUpdate() {
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    Floor* floor = mFloor.Get();
    if (floor && data && data->Status() == Tandem::GameMainStatus::Running) floor->LogicUpdate();
}

void GameViewMgr::ClearViewes() {
    // ClearData has to run before the handle is reset: afterwards nothing here could reach the
    // floor.
    if (Floor* floor = mFloor.Get()) floor->ClearData();
    mFloor.Reset();
}

void GameViewMgr::CreateLevelView() {
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    // Without a roster or a level row mFloor stays empty, and the callers skip their floor
    // actions.
    if (!roster || !roster->mRefFloor()) return;
    const std::string& prefab = roster->mRefFloor()->PrefabName;
    Platform::GameObject* go =
        Tandem::ObjectPool::Instance().Get(BattleRes::FloorFolder(), prefab, &transform(), true);
    if (!go) return;
    Floor* floor = go->GetComponent<Floor>();
    if (!floor) {
        Platform::Log::Error("Floor template {0} has no Floor", prefab);
        // No handle to this object is kept, so ClearViewes could not return it later; it goes back
        // to the pool now.
        Tandem::ObjectPool::Instance().Recycle(go, true);
        return;
    }
    // Set before SetData, so that code running during the set-up already finds the new floor here.
    mFloor = floor;
    floor->SetData(roster->mRefFloor().get());
}

void GameViewMgr::OnGameStatusChange(const Tandem::GameStatusData& data) {
    switch (data.NewSubStatus) {
        case GameSubStatus::Ready:
            CloseWindowGroup(kFightWindowGroup);
            OpenWindow(Tandem::WindowMgr::WindowName<ReadyWindow>());
            // The old floor goes first: CreateLevelView overwrites mFloor, and the old units would
            // stay in the scene with no handle to clear them by. It also means that a failed build
            // leaves no floor instead of the last level's.
            ClearViewes();
            CreateLevelView();
            if (Floor* floor = mFloor.Get()) floor->SetBoxShow(true);
            break;
        case GameSubStatus::Running:
            CloseWindowGroup(kFightWindowGroup);
            OpenWindow(Tandem::WindowMgr::WindowName<RunningWindow>());
            // Health is reset before OnFight, so the fight starts from the reset values and not
            // from what the last one left.
            if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) roster->ResetHP();
            if (Floor* floor = mFloor.Get()) floor->OnFight();
            break;
        case GameSubStatus::EndSuccess:
        case GameSubStatus::EndFail:
            CloseWindowGroup(kFightWindowGroup);
            OpenWindow(Tandem::WindowMgr::WindowName<EndWindow>());
            if (Floor* floor = mFloor.Get()) floor->OnEnd();
            break;
        default:
            break;
    }
}

void GameViewMgr::OpenWindow(std::string_view windowClass) {
    Tandem::WindowMgr::Instance().OpenWindow(std::string(windowClass));
}

void GameViewMgr::CloseWindowGroup(int group) {
    Tandem::WindowMgr::Instance().CloseGroupWindow(group);
}

void GameViewMgr::OnAddHero(const Tandem::LGEventAddHero& e) {
    if (Floor* floor = mFloor.Get()) floor->AddHeroView(e.mHeroID);
}

void GameViewMgr::OnMergeHero(const Tandem::LGEventMergeHero& e) {
    if (Floor* floor = mFloor.Get()) floor->OnMergeHero(e.mNewHeroID, e.mDelHeroIds);
}

void GameViewMgr::OnReloadHero(const LGEventReloadHero& e) {
    if (Floor* floor = mFloor.Get()) floor->OnReloadHero(e.mHeroID);
}

void GameViewMgr::OnGuideLevelChange() {
    if (Floor* floor = mFloor.Get()) floor->RefreshGuide();
}

}  // namespace Pylon
