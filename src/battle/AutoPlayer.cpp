#include "battle/AutoPlayer.h"

#include <map>
#include <vector>

#include "battle/CameraMgr.h"
#include "battle/EndWindow.h"
#include "battle/FactoryDataMgr.h"
#include "battle/Floor.h"
#include "battle/GameViewMgr.h"
#include "battle/HeroInfo.h"
#include "battle/ItemCollider.h"
#include "battle/ReadyWindow.h"
#include "battle/UpgradeLevelWindow.h"
#include "battle/UserDrag.h"
#include "economy/DataMgr.h"
#include "economy/GameMainStatus.h"
#include "economy/GameSubStatus.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/CommonBtn.h"
#include "meta/AdsMgr.h"
#include "meta/MissionInfo.h"
#include "meta/MockAdsUI.h"
#include "ui/MissionItemView.h"
#include "ui/MissionWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/RateWindow.h"
#include "ui/WindowMgr.h"
#include "ui/ZrButton.h"

namespace Pylon {

using Tandem::GameMainStatus;
using Tandem::GameSubStatus;

namespace {

UserDrag* SceneDrag() { return Platform::Scene::Active().FindObjectOfType<UserDrag>(); }

}  // namespace

AutoPlayer* AutoPlayer::Install() {
    if (!SceneDrag()) Platform::GameObject::Create("UserDrag")->AddComponent<UserDrag>();
    Platform::Log::Info("AutoPlayer installed");
    return Platform::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
}

void AutoPlayer::Update() {
    if (mDrag != DragPhase::Idle) {
        StepDrag();  // a drag runs over three frames: press, move, release
        return;
    }
    mWait -= Platform::Time::DeltaTime();
    if (mWait > 0.f) return;
    mWait = mActionInterval;
    Act();
}

void AutoPlayer::Act() {
    if (!Tandem::DataMgr::HasInstance() || !GameViewMgr::HasInstance()) return;
    if (AnswerPopup()) return;
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    if (data->Status() == GameMainStatus::End) {
        CollectReward();
        return;
    }
    if (data->SubStatus() != GameSubStatus::Ready || !GameViewMgr::Instance()->mFloor) return;
    if (TryMissions() || TrySummon() || TryMerge()) return;
    StartFight();
}

// The pop-ups that wait for the player, answered as a player would.
bool AutoPlayer::AnswerPopup() {
    // An ad on screen: wait for its countdown, then close it.
    if (Tandem::AdsMgr::HasInstance()) {
        Tandem::MockAdsUI* ad = Tandem::AdsMgr::Instance()->mockAdsUI.Get();
        if (ad && ad->IsShown()) {
            Platform::GameObject* close = ad->closeBtn.Get();
            if (close && close->ActiveSelf()) ad->OnCloseClick();
            return true;
        }
    }
    Tandem::WindowMgr& windows = Tandem::WindowMgr::Instance();
    if (windows.IsOpen(Tandem::WindowMgr::WindowName<Tandem::RateWindow>())) {
        Tandem::RateWindow* rate = Tandem::RateWindow::Instance();
        return rate && Click(rate->btnNo.Get());
    }
    if (windows.IsOpen(Tandem::WindowMgr::WindowName<Tandem::NewFloorWindow>())) {
        Tandem::NewFloorWindow* hero = Tandem::NewFloorWindow::Instance();
        return hero && Click(hero->btnOK.Get());
    }
    return false;
}

bool AutoPlayer::TryMissions() {
    const bool open = Tandem::WindowMgr::Instance().IsOpen(
        Tandem::WindowMgr::WindowName<Tandem::MissionWindow>());
    Tandem::MissionWindow* missions = open ? Tandem::MissionWindow::Instance() : nullptr;
    if (missions && missions->hasOpen) {
        if (missions->inAnim) return true;  // a claimed row slides out
        for (auto& handle : missions->mViewList) {
            Tandem::MissionItemView* row = handle.Get();
            if (!row || !row->missionInfo || !row->missionInfo->CanComplete()) continue;
            if (row->IsSliding()) return true;  // claimable once it has slid in
            if (!Click(row->btnComplete.Get())) continue;
            ++mMissionsClaimed;
            Platform::Log::Info("AutoPlayer mission {0} claimed", mMissionsClaimed);
            return true;
        }
        Click(missions->btnClose.Get());
        return true;
    }
    ReadyWindow* ready = ReadyWindow::Instance();
    Platform::GameObject* hint = ready && ready->hasOpen ? ready->mGOMissionHint.Get() : nullptr;
    return hint && hint->ActiveSelf() && Click(ready->mBtnMission.Get());
}

bool AutoPlayer::TrySummon() {
    ReadyWindow* ready = ReadyWindow::Instance();
    Tandem::CommonBtn* summon = ready && ready->hasOpen ? ready->mBtnSummonHero.Get() : nullptr;
    // Only what the button offers for coins; a video offer is left alone.
    if (!summon || !summon->mCheckResult.mSuccess) return false;
    if (!Click(summon->btnMain.Get())) return false;
    ++mSummonsDone;
    return true;
}

bool AutoPlayer::TryMerge() {
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!roster) return false;
    std::map<int32_t, int32_t> slotOfLevel;  // first slot seen per level
    for (const auto& h : roster->mHeros()) {
        HeroInfo* info = &*h;
        if (info->mLevel() >= roster->MaxSummonHeroLevel()) continue;
        auto [it, fresh] = slotOfLevel.emplace(info->mLevel(), info->mHeroPos());
        if (fresh) continue;
        if (!SlotOnScreen(info->mHeroPos(), mDragFrom) || !SlotOnScreen(it->second, mDragTo))
            return false;
        mDrag = DragPhase::Pressed;
        ++mMergesDone;
        if (UserDrag* drag = SceneDrag()) drag->Step(mDragFrom, true, true, false);
        return true;
    }
    return false;
}

void AutoPlayer::StepDrag() {
    UserDrag* drag = SceneDrag();
    if (!drag) {
        mDrag = DragPhase::Idle;
        return;
    }
    if (mDrag == DragPhase::Pressed) {
        drag->Step(mDragTo, false, true, false);
        mDrag = DragPhase::Moved;
    } else {
        drag->Step(mDragTo, false, false, true);
        mDrag = DragPhase::Idle;
    }
}

void AutoPlayer::StartFight() {
    ReadyWindow* ready = ReadyWindow::Instance();
    if (ready && ready->hasOpen) Click(ready->mBtnFight.Get());
}

void AutoPlayer::CollectReward() {
    // The level-up window covers the end window after a boss level: OK first.
    UpgradeLevelWindow* levelUp = UpgradeLevelWindow::Instance();
    if (levelUp && levelUp->hasOpen) {
        Click(levelUp->mBtnOK.Get());
        return;
    }
    EndWindow* end = EndWindow::Instance();
    if (!end || !end->hasOpen || !Click(end->mBtnRestart.Get())) return;
    ++mFightsDone;
    Platform::Log::Info("AutoPlayer fight {0} collected", mFightsDone);
}

bool AutoPlayer::Click(Tandem::ZrButton* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    Platform::GameObject* go = &button->gameObject();
    Platform::PointerEventData pointer;
    const Platform::Vector3 at = button->transform().Position();
    pointer.mPosition = pointer.mPressPosition = Platform::Vector2(at.x, at.y);
    pointer.mClickCount = 1;
    pointer.mEligibleForClick = true;
    pointer.mPointerPress = go;
    using Platform::EventSystem;
    EventSystem::Execute<Platform::IPointerDownHandler>(
        go, [&](Platform::IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    EventSystem::Execute<Platform::IPointerUpHandler>(
        go, [&](Platform::IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    EventSystem::Execute<Platform::IPointerClickHandler>(
        go, [&](Platform::IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    return true;
}

bool AutoPlayer::SlotOnScreen(int32_t slot, Platform::Vector2& screen) const {
    Floor* floor = GameViewMgr::Instance()->mFloor.Get();
    if (!floor || slot < 0 || slot >= static_cast<int32_t>(floor->mColliderItems.size()))
        return false;
    ItemCollider* item = floor->mColliderItems[slot].Get();
    Platform::Camera* camera = CameraMgr::HasInstance() ? CameraMgr::Instance()->Camera() : nullptr;
    if (!item || !camera) return false;
    Platform::Vector3 p = camera->WorldToScreenPoint(item->transform().Position());
    screen = Platform::Vector2(p.x, p.y);
    return true;
}

}  // namespace Pylon
