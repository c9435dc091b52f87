/*
 * Drives the screen shown before a fight: it shows the level, offers a summon for coins or a
 * video, opens the mission and hero windows and starts the fight. InitCtrl finds the controls and
 * wires their presses, while InitMsg and ClearMsg add and remove the same set of event listeners,
 * so the two lists must change together. The handlers act on the roster or the data manager and
 * then redraw from them through Refresh or one of its parts. Only the mission count and the guide
 * listener's id are carried over between these calls.
 */
#include "battle/ReadyWindow.h"

#include <fmt/format.h>

#include "battle/FactoryDataMgr.h"
#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/HeroWindow.h"
#include "core/EventManager.h"
#include "core/LGCoinOptChange.h"
#include "core/LGEventAddHero.h"
#include "core/LGEventFloorUnlock.h"
#include "core/LGEventMergeHero.h"
#include "core/LGMissionHint.h"
#include "core/LGRVLoadSucceed.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "economy/Util.h"
#include "meta/CommonAdType.h"
#include "meta/MissionMgr.h"
#include "meta/NoAdMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "ui/CommonBtn.h"
#include "ui/MissionWindow.h"
#include "ui/WindowMgr.h"
#include "ui/ZrButton.h"

namespace Pylon {
namespace {

using Tandem::DataMgr;
using Tandem::Util;

constexpr Tandem::CommonAdType kSummonAd = Tandem::CommonAdType::CommonAD_Runner;

// Gives null when the path leads nowhere; a slash goes down one child, so "BtnMission/MissionHint"
// is MissionHint under BtnMission.
Platform::GameObject* ChildObject(const Platform::Transform& root, const char* path) {
    Platform::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Wires `click` of `button` to `action` on this window, through a handle (the window outlives
// its buttons, but a handle costs nothing and never dangles).
template <class Action>
void Wire(Tandem::ZrButton* button, Platform::Handle<ReadyWindow> self, Action action) {
    if (!button) return;
    button->onClick().AddListener([self, action] {
        if (ReadyWindow* win = self.Get()) (win->*action)();
    });
}

}  // namespace

// Nothing here takes the press listeners off again, so this should run once per window; a second
// run would add them again.
void ReadyWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    mTxtLevel = Util::GetChildControl<Platform::Text>(go, "TxtLevel");
    mBtnSummonHero = Util::GetChildControl<Tandem::CommonBtn>(go, "BtnSummonHero");
    mBtnFight = Util::GetChildControl<Tandem::ZrButton>(go, "BtnFight");
    mBtnMission = Util::GetChildControl<Tandem::ZrButton>(go, "BtnMission");
    mBtnHero = Util::GetChildControl<Tandem::ZrButton>(go, "BtnHero");
    mGOMissionHint = ChildObject(transform(), "BtnMission/MissionHint");
    mFinger = ChildObject(transform(), "Finger");
    mFightFinger = ChildObject(transform(), "FightFinger");

    Platform::Handle<ReadyWindow> self(this);
    if (Tandem::CommonBtn* summon = mBtnSummonHero.Get()) {
        summon->mCommonEvent.AddListener([self](bool isAD) {
            if (ReadyWindow* win = self.Get()) win->OnSummonHero(isAD);
        });
    }
    Wire(mBtnFight.Get(), self, &ReadyWindow::OnBtnFight);
    Wire(mBtnMission.Get(), self, &ReadyWindow::OnBtnMission);
    Wire(mBtnHero.Get(), self, &ReadyWindow::OnBtnHero);
}

void ReadyWindow::OnPreOpen() {
    Refresh();
}

void ReadyWindow::InitMsg() {
    Tandem::EventManager::AddListener<Tandem::LGCoinOptChange>(this, &ReadyWindow::OnCoinOptChange);
    Tandem::EventManager::AddListener<Tandem::LGMissionHint>(this, &ReadyWindow::OnMissionHint);
    Tandem::EventManager::AddListener<Tandem::LGEventFloorUnlock>(this,
                                                                  &ReadyWindow::OnFloorUnlock);
    Tandem::EventManager::AddListener<Tandem::LGEventMergeHero>(this, &ReadyWindow::OnMergeHero);
    // A video that loads after the window opened can pay for a summon the coins cannot, and a
    // hero summoned from elsewhere (debug, flying reward) may fill the roster.
    Tandem::EventManager::AddListener<Tandem::LGRVLoadSucceed>(this, &ReadyWindow::OnRVLoadSucceed);
    Tandem::EventManager::AddListener<Tandem::LGEventAddHero>(this, &ReadyWindow::OnAddHero);
    DataMgr* data = DataMgr::Instance();
    // An id of 0 means no guide listener is held, so a repeated call adds no second one.
    if (data && data->mKeyGuideLevel && mGuideListener == 0) {
        Platform::Handle<ReadyWindow> self(this);
        mGuideListener = data->mKeyGuideLevel->OnChange0.Add([self] {
            if (ReadyWindow* win = self.Get()) win->RefreshGuide();
        });
    }
}

void ReadyWindow::ClearMsg() {
    Tandem::EventManager::RemoveListener<Tandem::LGCoinOptChange>(this,
                                                                  &ReadyWindow::OnCoinOptChange);
    Tandem::EventManager::RemoveListener<Tandem::LGMissionHint>(this, &ReadyWindow::OnMissionHint);
    Tandem::EventManager::RemoveListener<Tandem::LGEventFloorUnlock>(this,
                                                                     &ReadyWindow::OnFloorUnlock);
    Tandem::EventManager::RemoveListener<Tandem::LGEventMergeHero>(this, &ReadyWindow::OnMergeHero);
    Tandem::EventManager::RemoveListener<Tandem::LGRVLoadSucceed>(this,
                                                                  &ReadyWindow::OnRVLoadSucceed);
    Tandem::EventManager::RemoveListener<Tandem::LGEventAddHero>(this, &ReadyWindow::OnAddHero);
    // HasInstance is asked first because the data manager may already be gone when the window lets
    // go of its messages.
    if (mGuideListener != 0 && DataMgr::HasInstance()) {
        if (DataMgr* data = DataMgr::Instance(); data->mKeyGuideLevel) {
            data->mKeyGuideLevel->OnChange0.Remove(mGuideListener);
        }
    }
    // Cleared even when the manager was gone; otherwise the next InitMsg would take the old id for
    // a live listener and not subscribe.
    mGuideListener = 0;
}

void ReadyWindow::Refresh() {
    // A main level of 7 reads "LEVEL 7"; without a roster the text reads "LEVEL 0".
    if (Platform::Text* txt = mTxtLevel.Get()) {
        FactoryDataMgr* roster = FactoryDataMgr::Instance();
        txt->SetText(fmt::format("LEVEL {0}", roster ? roster->mMainLV() : 0));
    }
    RefreshSummonBtn();
    RefreshMissionHint();
    RefreshGuide();
}

// Without a NoAdMgr no limit applies: the && stops before the data manager is asked for the count.
bool ReadyWindow::SummonAdLimitReached() {
    Tandem::NoAdMgr* noAd = Tandem::NoAdMgr::Instance();
    return noAd &&
           noAd->IsLimiteForMax(kSummonAd, DataMgr::Instance()->CommonAD2LimitCount(kSummonAd));
}

void ReadyWindow::RefreshSummonBtn() {
    Tandem::CommonBtn* summon = mBtnSummonHero.Get();
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!summon || !roster) return;
    if (Platform::Text* sub = summon->txtSubDesc.Get()) sub->gameObject().SetActive(false);
    // The button reflects the roster at this moment only; a coin press still goes through
    // UpSummon, which can refuse, so other changes to coins, heroes or videos need another
    // refresh.
    summon->RefreshAD(roster->CanSummonUp(), roster->SummonTimesUpCost(), SummonAdLimitReached(),
                      kSummonAd);
}

// False when no launcher is remembered, as in tests; the mission manager is then not asked.
bool ReadyWindow::MissionsEnabled() {
    const GameLaunch* launch = GameSetup::Launcher();
    return launch && launch->mEnableMission;
}

void ReadyWindow::RefreshMissionHint() {
    // The count may have changed while the window was closed and deaf to the hint.
    if (MissionsEnabled()) {
        if (const Tandem::MissionMgr* missions = Tandem::MissionMgr::Instance())
            mCompleteCount = missions->CompleteCount;
    }
    // With missions off or no manager, the count last received by event decides; 0 hides the hint
    // and 1 or more shows it.
    if (Platform::GameObject* hint = mGOMissionHint.Get()) hint->SetActive(mCompleteCount > 0);
}

void ReadyWindow::RefreshGuide() {
    DataMgr* data = DataMgr::Instance();
    // Without data or its guide value the level counts as 0. Each finger shows only while the
    // level equals its own step, so moving past a step hides its finger.
    const int level = data && data->mKeyGuideLevel ? data->mGuideLevel() : 0;
    if (Platform::GameObject* finger = mFinger.Get()) finger->SetActive(level == kGuideSummon);
    if (Platform::GameObject* finger = mFightFinger.Get()) finger->SetActive(level == kGuideFight);
}

void ReadyWindow::OnMergeHero(const Tandem::LGEventMergeHero&) {
    DataMgr::Instance()->TriggerGuide(kGuideMerge);
    Refresh();
}

void ReadyWindow::OnMissionHint(const Tandem::LGMissionHint& e) {
    // This number stands only when missions are off or have no manager; otherwise
    // RefreshMissionHint replaces it with the manager's own count.
    mCompleteCount = e.mNum;
    RefreshMissionHint();
}

// The guide step is triggered before the summon, so it counts even when the roster then refuses;
// the closing Refresh runs in that case too.
void ReadyWindow::OnSummonHero(bool isAD) {
    DataMgr::Instance()->TriggerGuide(kGuideSummon);
    if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) {
        if (isAD) {
            roster->OnSuccessUpSummon(0, 0);  // the video has paid already
        } else {
            roster->UpSummon();  // "Check Failed!" when refused
        }
    }
    Refresh();
}

void ReadyWindow::OnBtnFight() {
    if (!hasOpen) return;  // a second press while the window closes starts no second fight
    DataMgr* data = DataMgr::Instance();
    data->TriggerGuide(kGuideFight);
    // The status change is what starts the fight; the window does not close itself here.
    data->ChangeStatus(Tandem::GameSubStatus::Running);
}

void ReadyWindow::OnBtnMission() {
    Tandem::MissionWindow::OpenWindow();
}

void ReadyWindow::OnBtnHero() {
    HeroWindow::OpenWindow();
}

}  // namespace Pylon
