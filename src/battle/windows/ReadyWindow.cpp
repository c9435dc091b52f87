/*
 * Runs the screen between fights: it shows the level, offers a summon, starts the fight and opens
 * the other windows. InitCtrl wires the buttons for the life of the window, while the
 * subscriptions of InitMsg belong to one opening, so OnPreOpen redraws everything to catch up with
 * changes made in between. Button handlers act on the roster or on DataMgr, and the Refresh
 * functions then read the current state back from the managers. LogicUpdate watches for the turn
 * of the day, for which no event is subscribed.
 */
#include "battle/windows/ReadyWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/windows/HeroWindow.h"
#include "core/BaseSend.h"
#include "core/BroadcastCallBack.h"
#include "core/CommonAdType.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "economy/UpgradeMgr.h"
#include "economy/Util.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/missions/MissionMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/achievements/AchievementWindow.h"
#include "ui/base/CommonBtn.h"
#include "ui/base/ShapeLayout.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"
#include "ui/missions/MissionWindow.h"
#include "ui/settings/ExactValueHold.h"
#include "ui/shop/ShopWindow.h"
#include "ui/spin/SpinWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace Pylon {
namespace {

using Tandem::DataMgr;
using Tandem::Util;

// The daily limit and the button's video both use this one placement, so the limit checked is that
// of the video offered.
constexpr Tandem::CommonAdType kSummonAd = Tandem::CommonAdType::CommonAD_Runner;

// A path that is not found gives null, which leaves the handle empty; the refresh functions test
// for that, so these objects may be absent from the layout.
Platform::GameObject* ChildObject(const Platform::Transform& root, const char* path) {
    Platform::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Wires `click` of `button` to `action` on this window, through a handle (the window outlives
// its buttons, but a handle costs nothing and never dangles).
template <class Action>
Tandem::Subscription Wire(Tandem::ZrButton* button, Platform::Handle<ReadyWindow> self,
                          Action action) {
    // A missing button yields an empty subscription, so InitCtrl can wire each button without
    // checking it first.
    if (!button) return {};
    return button->onClick().AddListener([self, action] {
        if (ReadyWindow* win = self.Get()) (win->*action)();
    });
}

}  // namespace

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
        mWhileAlive += summon->mCommonEvent.AddListener([self](bool isAD) {
            if (ReadyWindow* win = self.Get()) win->OnSummonHero(isAD);
        });
        // Holding the summon button shows the price's exact value.
        if (Tandem::ZrButton* main = summon->btnMain.Get()) {
            // A function is handed over instead of a number: this wiring happens once, and a price
            // taken now would be fixed for the life of the window.
            mWhileAlive += Tandem::ExactValueHold::Attach(
                *main,
                [] {
                    const FactoryDataMgr* roster = FactoryDataMgr::Find();
                    return roster ? roster->SummonTimesUpCost() : 0.0;
                },
                "coins");
        }
    }
    mWhileAlive += Wire(mBtnFight.Get(), self, &ReadyWindow::OnBtnFight);
    mWhileAlive += Wire(mBtnMission.Get(), self, &ReadyWindow::OnBtnMission);
    mWhileAlive += Wire(mBtnHero.Get(), self, &ReadyWindow::OnBtnHero);

    mBtnUpgrade = Util::GetChildControl<Tandem::ZrButton>(go, "FeatureBtns/BtnUpgrade");
    mBtnShop = Util::GetChildControl<Tandem::ZrButton>(go, "FeatureBtns/BtnShop");
    mBtnSpin = Util::GetChildControl<Tandem::ZrButton>(go, "FeatureBtns/BtnSpin");
    mBtnAchievement = Util::GetChildControl<Tandem::ZrButton>(go, "FeatureBtns/BtnAchievement");
    mGOUpgradeHint = ChildObject(transform(), "FeatureBtns/BtnUpgrade/UpgradeHint");
    mGOBossTag = ChildObject(transform(), "BossTag");
    mGOBossBadge = ChildObject(transform(), "BtnFight/BossBadge");
    mGOAchievementHint = ChildObject(transform(), "FeatureBtns/BtnAchievement/AchievementHint");
    mWhileAlive += Wire(mBtnUpgrade.Get(), self, &ReadyWindow::OnBtnUpgrade);
    mWhileAlive += Wire(mBtnShop.Get(), self, &ReadyWindow::OnBtnShop);
    mWhileAlive += Wire(mBtnSpin.Get(), self, &ReadyWindow::OnBtnSpin);
    mWhileAlive += Wire(mBtnAchievement.Get(), self, &ReadyWindow::OnBtnAchievement);
}

void ReadyWindow::OnPreOpen() {
    // The feature buttons are laid out here and not in Refresh, so a flag that changes while the
    // window is open moves no button until the next opening.
    RefreshFeatureBtns();
    Refresh();
}

void ReadyWindow::InitMsg() {
    mWhileOpen += Tandem::EventManager::Subscribe<Tandem::LGCoinOptChange>(
        this, &ReadyWindow::OnCoinOptChange);
    mWhileOpen +=
        Tandem::EventManager::Subscribe<Tandem::LGMissionHint>(this, &ReadyWindow::OnMissionHint);
    mWhileOpen += Tandem::EventManager::Subscribe<Tandem::LGEventFloorUnlock>(
        this, &ReadyWindow::OnFloorUnlock);
    mWhileOpen +=
        Tandem::EventManager::Subscribe<Tandem::LGEventMergeHero>(this, &ReadyWindow::OnMergeHero);
    // A video that loads after the window opened can pay for a summon the coins cannot, and a
    // hero summoned from elsewhere (debug, flying reward) may fill the roster.
    mWhileOpen += Tandem::EventManager::Subscribe<Tandem::LGRVLoadSucceed>(
        this, &ReadyWindow::OnRVLoadSucceed);
    mWhileOpen +=
        Tandem::EventManager::Subscribe<Tandem::LGEventAddHero>(this, &ReadyWindow::OnAddHero);
    // The dots: coins (above), diamonds and bought levels change what can be upgraded; a count
    // reaching its target and a claim change what can be claimed.
    mWhileOpen += Tandem::EventManager::Subscribe<Tandem::LGDiamondChange>(
        this, &ReadyWindow::OnDiamondChange);
    Platform::Handle<ReadyWindow> hint(this);
    mWhileOpen +=
        Tandem::Send::Subscribe(Tandem::SendType::ResearchRefresh, [hint](Tandem::MsgArgs) {
            if (ReadyWindow* win = hint.Get()) win->RefreshUpgradeHint();
        });
    for (Tandem::SendType type :
         {Tandem::SendType::AchievementCanComplete, Tandem::SendType::AchievementProfitChange}) {
        mWhileOpen += Tandem::Send::Subscribe(type, [hint](Tandem::MsgArgs) {
            if (ReadyWindow* win = hint.Get()) win->RefreshAchievementHint();
        });
    }
    DataMgr* data = DataMgr::Instance();
    if (data && data->mKeyGuideLevel) {
        // TriggerGuide needs no redraw of its own for the fingers: a change of the saved guide
        // level arrives here.
        mWhileOpen += data->mKeyGuideLevel->OnChange0.Add([hint] {
            if (ReadyWindow* win = hint.Get()) win->RefreshGuide();
        });
    }
}

void ReadyWindow::Refresh() {
    if (Platform::Text* txt = mTxtLevel.Get()) {
        FactoryDataMgr* roster = FactoryDataMgr::Instance();
        txt->SetText(fmt::format("LEVEL {0}", roster ? roster->mMainLV() : 0));
    }
    // A boss level announces itself by the level and on the fight button.
    const FactoryDataMgr* roster = FactoryDataMgr::Instance();
    const bool boss = roster && roster->mIsBossLV();
    for (Platform::GameObject* tag : {mGOBossTag.Get(), mGOBossBadge.Get()})
        if (tag) tag->SetActive(boss);
    RefreshSummonBtn();
    RefreshMissionHint();
    RefreshUpgradeHint();
    RefreshAchievementHint();
    RefreshGuide();
}

bool ReadyWindow::SummonAdLimitReached() {
    Tandem::NoAdMgr* noAd = Tandem::NoAdMgr::Instance();
    // Without a NoAdMgr the limit never counts as reached.
    return noAd &&
           noAd->IsLimiteForMax(kSummonAd, DataMgr::Instance()->CommonAD2LimitCount(kSummonAd));
}

void ReadyWindow::LogicUpdate() {
    // Unscaled time keeps the check running when game time is slowed or stopped. The wait starts
    // at 0, so the first update already looks at the date, and after that about once a second.
    mDayCheckWait -= Platform::Time::UnscaledDeltaTime();
    if (mDayCheckWait > 0) return;
    mDayCheckWait = kDayCheckSecs;
    // RefreshSummonBtn stores the date it drew for, so a new date normally causes one redraw and
    // later checks return here.
    if (Tandem::NoAdMgr::TodayText() == mShownDay) return;
    Platform::Log::Info("ReadyWindow: a new day, the summon button's daily limit starts over");
    RefreshSummonBtn();
}

void ReadyWindow::RefreshSummonBtn() {
    Tandem::CommonBtn* summon = mBtnSummonHero.Get();
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!summon || !roster) return;
    // The date is stored before the limit is read. If midnight falls between the two, the older
    // date is kept and the next check redraws; in the other order the new date could be stored
    // beside yesterday's limit and the button would stay stale.
    mShownDay = Tandem::NoAdMgr::TodayText();
    if (Platform::Text* sub = summon->txtSubDesc.Get()) sub->gameObject().SetActive(false);
    summon->RefreshAD(roster->CanSummonUp(), roster->SummonTimesUpCost(), SummonAdLimitReached(),
                      kSummonAd);
}

bool ReadyWindow::MissionsEnabled() {
    const GameLaunch* launch = GameSetup::Launcher();
    return launch && launch->mEnableMission;
}

void ReadyWindow::RefreshMissionHint() {
    // The count may have changed while the window was closed and deaf to the hint.
    if (MissionsEnabled()) {
        // With missions off or no manager, mCompleteCount keeps the number from the last
        // LGMissionHint.
        if (const Tandem::MissionMgr* missions = Tandem::MissionMgr::Instance())
            mCompleteCount = missions->CompleteCount;
    }
    if (Platform::GameObject* hint = mGOMissionHint.Get()) hint->SetActive(mCompleteCount > 0);
}

void ReadyWindow::RefreshGuide() {
    DataMgr* data = DataMgr::Instance();
    // Level 0 stands for no guide data and matches no step, so both fingers hide. They also both
    // hide at the merge step, which has no finger in this window.
    const int level = data && data->mKeyGuideLevel ? data->mGuideLevel() : 0;
    if (Platform::GameObject* finger = mFinger.Get()) finger->SetActive(level == kGuideSummon);
    if (Platform::GameObject* finger = mFightFinger.Get()) finger->SetActive(level == kGuideFight);
}

// The flag is a pointer to a bool member of Launch, applied to the launcher object, so one
// function serves all the optional features.
bool ReadyWindow::FeatureOn(bool Tandem::Launch::*flag) {
    const GameLaunch* launch = GameSetup::Launcher();
    return launch && launch->*flag;
}

int32_t ReadyWindow::CanUpgradeCount() {
    // The flag is tested first, so the manager is not touched while its feature is off.
    if (!FeatureOn(&Tandem::Launch::mEnableUpgrade)) return 0;
    const Tandem::UpgradeMgr* upgrades = Tandem::UpgradeMgr::Instance();
    return upgrades ? upgrades->GetCanUpgradeCount(FactoryDataMgr::kFactoryID) : 0;
}

int32_t ReadyWindow::CanCompleteCount() {
    if (!FeatureOn(&Tandem::Launch::mEnableAchievement)) return 0;
    const Tandem::AchievementMgr* achievements = Tandem::AchievementMgr::Instance();
    return achievements ? achievements->GetCanCompleteCount(FactoryDataMgr::kFactoryID) : 0;
}

void ReadyWindow::RefreshUpgradeHint() {
    if (Platform::GameObject* hint = mGOUpgradeHint.Get()) hint->SetActive(CanUpgradeCount() > 0);
}

void ReadyWindow::RefreshAchievementHint() {
    if (Platform::GameObject* hint = mGOAchievementHint.Get())
        hint->SetActive(CanCompleteCount() > 0);
}

void ReadyWindow::RefreshFeatureBtns() {
    using Tandem::Launch;
    // The order of this array is the order on screen, filled row by row from the left.
    const std::array<std::pair<Tandem::ZrButton*, bool>, 4> buttons{{
        {mBtnUpgrade.Get(), FeatureOn(&Launch::mEnableUpgrade)},
        {mBtnShop.Get(), FeatureOn(&Launch::mEnableShop)},
        {mBtnSpin.Get(), FeatureOn(&Launch::mEnableSpin)},
        {mBtnAchievement.Get(), FeatureOn(&Launch::mEnableAchievement)},
    }};
    // The total is needed before any button is placed, because FeatureSlot centres a partly filled
    // row by it.
    int32_t count = 0;
    for (const auto& [button, on] : buttons) count += button && on ? 1 : 0;
    int32_t index = 0;
    for (const auto& [button, on] : buttons) {
        if (!button) continue;
        button->gameObject().SetActive(on);
        if (!on) continue;
        if (auto* rect = button->gameObject().GetComponent<Platform::RectTransform>())
            rect->SetAnchoredPosition(FeatureSlot(index, count));
        // Only shown buttons take a slot. With SHOP off and the rest on, count is 3 and UPGRADES,
        // SPIN and TROPHIES get slots 0, 1 and 2.
        ++index;
    }
    RefreshUpgradeHint();
    RefreshAchievementHint();
}

// With 2 columns, a step of 120 by 46 and 3 buttons, slots 0 and 1 share the first row at x -60
// and 60, y 0. Slot 2 is alone on the second row, so inRow is 1 and it lands at x 0, y -46. The
// index must be below count, otherwise inRow can drop to 0 or less.
Platform::Vector2 ReadyWindow::FeatureSlot(int32_t index, int32_t count) const {
    // At least one column is forced, since the lines below divide by this number.
    const int32_t columns =
        std::max(Tandem::ShapeLayout::IsWide() ? mFeatureColumnsWide : mFeatureColumns, 1);
    const int32_t row = index / columns;
    const int32_t inRow = std::min(columns, count - row * columns);  // buttons on this row
    const float column = static_cast<float>(index % columns);
    const float x = (column - static_cast<float>(inRow - 1) / 2.f) * mFeatureStep.x;
    // Further rows go down, which is negative y.
    return {x, -static_cast<float>(row) * mFeatureStep.y};
}

void ReadyWindow::OnMergeHero(const Tandem::LGEventMergeHero&) {
    // Any merge reported while the window is open triggers the step, however the merge came about.
    DataMgr::Instance()->TriggerGuide(kGuideMerge);
    Refresh();
}

void ReadyWindow::OnMissionHint(const Tandem::LGMissionHint& e) {
    // While missions are on and their manager exists, RefreshMissionHint replaces this number with
    // the manager's own count; otherwise the event's number is what decides the dot.
    mCompleteCount = e.mNum;
    RefreshMissionHint();
}

void ReadyWindow::OnSummonHero(bool isAD) {
    DataMgr::Instance()->TriggerGuide(kGuideSummon);
    if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) {
        if (isAD) {
            roster->OnSuccessUpSummon(0, 0);  // the video has paid already
        } else {
            roster->UpSummon();  // "Check Failed!" when refused
        }
    }
    // Redrawn after both branches, since a refused summon must also leave the button showing the
    // current price and state.
    Refresh();
}

void ReadyWindow::OnBtnFight() {
    if (!hasOpen) return;  // a second press while the window closes starts no second fight
    DataMgr* data = DataMgr::Instance();
    data->TriggerGuide(kGuideFight);
    // The change to Running comes last, so the tutorial step is triggered while the sub-status is
    // still the old one.
    data->ChangeStatus(Tandem::GameSubStatus::Running);
}

void ReadyWindow::OnBtnMission() {
    Tandem::MissionWindow::OpenWindow();
}

void ReadyWindow::OnBtnHero() {
    HeroWindow::OpenWindow();
}

// The feature windows need their managers: a button of a feature that is off opens nothing.
void ReadyWindow::OnBtnUpgrade() {
    // The flag is read again at the press, because the button's visibility was last set when the
    // window opened.
    if (FeatureOn(&Tandem::Launch::mEnableUpgrade)) Tandem::UpgradeWindow::OpenWindow();
}

void ReadyWindow::OnBtnShop() {
    if (FeatureOn(&Tandem::Launch::mEnableShop)) Tandem::ShopWindow::OpenWindow();
}

void ReadyWindow::OnBtnSpin() {
    if (FeatureOn(&Tandem::Launch::mEnableSpin)) Tandem::SpinWindow::OpenWindow();
}

void ReadyWindow::OnBtnAchievement() {
    // Nothing is redrawn on this path; the dot follows the two achievement messages subscribed in
    // InitMsg.
    if (FeatureOn(&Tandem::Launch::mEnableAchievement)) Tandem::AchievementWindow::OpenWindow();
}

}  // namespace Pylon
