#include "battle/AutoPlayer.h"

#include <map>
#include <vector>

#include "battle/CameraMgr.h"
#include "battle/FactoryDataMgr.h"
#include "battle/Floor.h"
#include "battle/GameViewMgr.h"
#include "battle/HeroInfo.h"
#include "battle/ItemCollider.h"
#include "battle/UserDrag.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/GameMainStatus.h"
#include "economy/GameSubStatus.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "ui/NewFloorWindow.h"
#include "ui/RateWindow.h"
#include "ui/WindowMgr.h"

namespace Pylon {

using Tandem::GameMainStatus;
using Tandem::GameSubStatus;

namespace {

UserDrag* SceneDrag() { return Platform::Scene::Active().FindObjectOfType<UserDrag>(); }

// The pop-ups that wait for the player, answered as a player would: the rating question with
// No, the new-hero announcement with OK. True when one was answered.
bool AnswerPopup() {
    Tandem::WindowMgr& windows = Tandem::WindowMgr::Instance();
    if (windows.IsOpen(Tandem::WindowMgr::WindowName<Tandem::RateWindow>())) {
        if (Tandem::RateWindow* rate = Tandem::RateWindow::Instance()) rate->OnNoClick();
        return true;
    }
    if (windows.IsOpen(Tandem::WindowMgr::WindowName<Tandem::NewFloorWindow>())) {
        if (Tandem::NewFloorWindow* hero = Tandem::NewFloorWindow::Instance()) hero->OnOKClick();
        return true;
    }
    return false;
}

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
    if (TrySummon() || TryMerge()) return;
    StartFight();
}

bool AutoPlayer::TrySummon() {
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!roster || !roster->CanSummonUp().mSuccess) return false;
    // The ready window's summon button: tutorial step 1, then the paid summon.
    Tandem::DataMgr::Instance()->TriggerGuide(1);
    roster->UpSummon();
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
        // The ready window's merge step of the tutorial.
        Tandem::DataMgr::Instance()->TriggerGuide(2);
    }
}

void AutoPlayer::StartFight() {
    // The ready window's fight button.
    Tandem::DataMgr::Instance()->TriggerGuide(3);
    Tandem::DataMgr::Instance()->ChangeStatus(GameSubStatus::Running);
}

void AutoPlayer::CollectReward() {
    // The end window's collect button.
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    double reward = roster ? FactoryDataMgr::HP2Reward(roster->mTotalAttack) : 0.0;
    ++mFightsDone;
    Platform::Log::Info("AutoPlayer fight {0} collects {1}", mFightsDone, reward);
    if (Tandem::CoinMgr* coins = Tandem::CoinMgr::Instance()) coins->AddCoin(reward);
    Tandem::DataMgr::Instance()->ChangeStatus(GameSubStatus::Ready);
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
