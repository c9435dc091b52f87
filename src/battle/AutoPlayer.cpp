/*
 * Plays the game by pressing its buttons and dragging its heroes, one small action at a time.
 * Update waits out an interval and calls Act, which tries the possible actions in a fixed order
 * and stops at the first that applies; a merge is the exception and spreads its drag over the
 * following frames. Windows are worked through over several calls, so what was already done is
 * remembered in mVisit, which StartFight clears for the next round. Click sends the pointer events
 * for button presses. The policy changes only how often videos, spins and upgrades are taken.
 */
#include "battle/AutoPlayer.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/floor/CameraMgr.h"
#include "battle/floor/Floor.h"
#include "battle/floor/GameViewMgr.h"
#include "battle/floor/UserDrag.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/HeroInfo.h"
#include "battle/units/ItemCollider.h"
#include "battle/windows/EndWindow.h"
#include "battle/windows/ReadyWindow.h"
#include "battle/windows/UpgradeLevelWindow.h"
#include "economy/DataMgr.h"
#include "economy/GameMainStatus.h"
#include "economy/GameSubStatus.h"
#include "economy/UpgradeInfo.h"
#include "economy/UpgradeType.h"
#include "economy/Util.h"
#include "meta/achievements/AchievementData.h"
#include "meta/ads/AdsMgr.h"
#include "meta/ads/MockAdsUI.h"
#include "meta/missions/MissionInfo.h"
#include "meta/settings/PauseMgr.h"
#include "meta/shop/ShopItemInfo.h"
#include "meta/shop/ShopMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/achievements/AchievementView.h"
#include "ui/achievements/AchievementWindow.h"
#include "ui/base/CommonBtn.h"
#include "ui/base/GroupItemView.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/NewFloorWindow.h"
#include "ui/missions/MissionItemView.h"
#include "ui/missions/MissionWindow.h"
#include "ui/rate/RateWindow.h"
#include "ui/recovery/RecoveryWindow.h"
#include "ui/settings/PauseWindow.h"
#include "ui/shop/ShopGroupView.h"
#include "ui/shop/ShopWindow.h"
#include "ui/spin/SpinWindow.h"
#include "ui/upgrade/UpgradePanelProxy.h"
#include "ui/upgrade/UpgradeView.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace Pylon {

using Tandem::GameMainStatus;
using Tandem::GameSubStatus;

namespace {

UserDrag* SceneDrag() {
    return Platform::Scene::Active().FindObjectOfType<UserDrag>();
}

// Window T when it is open (not merely made), else null.
template <class T>
T* OpenWindowOf() {
    // Instance alone is not enough: a window can exist without being open, and hasOpen must hold
    // as well before its buttons are used.
    if (!Tandem::WindowMgr::Instance().IsOpen(Tandem::WindowMgr::WindowName<T>())) return nullptr;
    T* win = T::Instance();
    return win && win->hasOpen ? win : nullptr;
}

// A null object counts as hidden, so callers can pass a handle's Get() unchecked.
bool Shown(const Platform::GameObject* go) {
    return go && go->ActiveInHierarchy();
}

bool AnyAffordable(const std::vector<Tandem::UpgradeInfo*>& items) {
    for (const Tandem::UpgradeInfo* item : items)
        if (item && item->CanUpgrade()) return true;
    return false;
}

// The first entry that can be claimed, or -1.
int32_t FirstClaimable(const std::vector<Tandem::AchievementData>* list) {
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].CanComplete()) return static_cast<int32_t>(i);
    return -1;
}

// The shop has an item the diamonds cover.
bool ShopAffordable() {
    Tandem::ShopMgr* shop = Tandem::ShopMgr::Instance();
    if (!shop) return false;
    for (const auto& [type, items] : shop->mItemInfoDic)
        for (const auto& item : items)
            if (item.CanUnlocked()) return true;
    return false;
}

// The buttons below `go` (itself included) on objects named one of `names`, in the order
// GetComponentsInChildren<ZrButton>() lists them, with no list made of the other objects.
template <size_t N>
void CollectNamedButtons(const Platform::GameObject& go, const char* const (&names)[N],
                         std::vector<Tandem::ZrButton*>& out) {
    // A hidden object cuts off its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!go.ActiveInHierarchy()) return;
    const std::string& name = go.Name();
    if (std::any_of(std::begin(names), std::end(names),
                    [&name](const char* candidate) { return name == candidate; })) {
        for (Tandem::ZrButton* button : go.GetComponents<Tandem::ZrButton>()) {
            out.push_back(button);
        }
    }
    for (size_t i = 0; i < go.ChildObjectCount(); ++i) {
        CollectNamedButtons(*go.ChildObject(i), names, out);
    }
}

}  // namespace

AutoPlayer* AutoPlayer::Install(AutoPlayPolicy policy) {
    // Merging works through a UserDrag, so one is made when the scene has none; an existing one is
    // reused.
    if (!SceneDrag()) Platform::GameObject::Create("UserDrag")->AddComponent<UserDrag>();
    if (policy == AutoPlayPolicy::Default) {
        Platform::Log::Info("AutoPlayer installed");
    } else {
        Platform::Log::Info("AutoPlayer installed, policy {0}", NameOf(policy));
    }
    AutoPlayer* player = Platform::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    player->mPolicy = policy;
    // An interval of 1 makes the wheel due again after each fight, in place of the default
    // spacing.
    if (WatchesEveryVideo(policy)) player->mSpinEvery = 1;
    return player;
}

void AutoPlayer::Update() {
    // A paused game (the window lost focus) is resumed as a player would: RESUME.
    if (Tandem::PauseMgr::Paused()) {
        if (Tandem::PauseWindow* pause = OpenWindowOf<Tandem::PauseWindow>()) {
            Click(pause->btnResume.Get());
        }
        // Leaves before the drag and the timer, so a drag begun before the pause keeps its phase
        // and goes on after it.
        return;
    }
    if (mDrag != DragPhase::Idle) {
        StepDrag();  // a drag runs over three frames: press, move, release
        return;
    }
    mWait -= Platform::Time::DeltaTime();
    if (mWait > 0.f) return;
    // Reset, not added to, so a long frame is not caught up: however far mWait fell below zero,
    // one action follows and a full interval starts.
    mWait = mActionInterval;
    Act();
}

// The order is the priority. What covers the game comes first, then the end of a fight, then the
// ready phase, with the fight itself last, once nothing else is left to do.
void AutoPlayer::Act() {
    // The recovery screen before start-up: play on with the save as it is (a fresh one after
    // an unreadable save); the backups stay for a player to choose from.
    if (Tandem::WindowMgr::Instance().IsOpen(
            Tandem::WindowMgr::WindowName<Tandem::RecoveryWindow>())) {
        if (Tandem::RecoveryWindow* recovery = Tandem::RecoveryWindow::Instance()) {
            auto* goOn = Tandem::Util::GetChildControl<Tandem::ZrButton>(recovery->gameObject(),
                                                                         "Root/btnGoOn");
            if (goOn && goOn->gameObject().ActiveInHierarchy()) Click(goOn);
        }
        return;
    }
    // Stands after the recovery screen because that one shows before start-up, when these managers
    // may not exist yet. Past this point the helpers use them without asking again.
    if (!Tandem::DataMgr::HasInstance() || !GameViewMgr::HasInstance()) return;
    if (AnswerPopup()) return;
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    if (data->Status() == GameMainStatus::End) {
        CollectReward();
        return;
    }
    // Summoning, merging and the feature windows belong to the ready phase. During a fight the
    // player just waits.
    if (data->SubStatus() != GameSubStatus::Ready || !GameViewMgr::Instance()->mFloor) return;
    // An open feature window is finished before anything else, so that no button behind it is
    // pressed.
    if (TryFeatureWindow()) return;
    // Each call returns true when it acted, which ends the chain. Upgrades are opened before
    // summoning, so they get the coins first, and the video summon is asked for only when neither
    // a coin summon nor a merge was possible.
    if (TryMissions() || OpenFeatureWindow() || TrySummon() || TryMerge() || TryVideoSummon())
        return;
    StartFight();
}

// The pop-ups that wait for the player, answered as a player would.
bool AutoPlayer::AnswerPopup() {
    // An ad on screen: wait for its countdown, then close it.
    if (Tandem::AdsMgr::HasInstance()) {
        Tandem::MockAdsUI* ad = Tandem::AdsMgr::Instance()->mockAdsUI.Get();
        if (ad && ad->IsShown()) {
            Platform::GameObject* close = ad->closeBtn.Get();
            // The close button becomes active when the countdown ends. Until then the function
            // still returns true, which holds back every other action while the ad is up.
            if (close && close->ActiveSelf()) ad->OnCloseClick();
            return true;
        }
    }
    Tandem::WindowMgr& windows = Tandem::WindowMgr::Instance();
    if (windows.IsOpen(Tandem::WindowMgr::WindowName<Tandem::RateWindow>())) {
        Tandem::RateWindow* rate = Tandem::RateWindow::Instance();
        // A button that refuses the click gives false, and Act then goes on to its next choices
        // instead of waiting here.
        return rate && Click(rate->btnNo.Get());
    }
    // The level-up window of a boss level follows the end window's COLLECT.
    if (windows.IsOpen(Tandem::WindowMgr::WindowName<UpgradeLevelWindow>())) {
        UpgradeLevelWindow* levelUp = UpgradeLevelWindow::Instance();
        return levelUp && Click(levelUp->mBtnOK.Get());
    }
    if (windows.IsOpen(Tandem::WindowMgr::WindowName<Tandem::NewFloorWindow>())) {
        Tandem::NewFloorWindow* hero = Tandem::NewFloorWindow::Instance();
        return hero && Click(hero->btnOK.Get());
    }
    return DismissStrayWindow();
}

bool AutoPlayer::DismissStrayWindow() {
    // The windows that stay up while playing, or that the steps above and below work through.
    static const std::set<std::string, std::less<>> kHandled = {
        "CoinWindow",    "FlashTxtWindow",     "MsgTipWindow",      "FlyWrapperWindow",
        "LoadingWindow", "ReadyWindow",        "RunningWindow",     "EndWindow",
        "MissionWindow", "UpgradeWindow",      "AchievementWindow", "SpinWindow",
        "ShopWindow",    "UpgradeLevelWindow", "RateWindow",        "NewFloorWindow"};
    // A close button first (it never spends), then the window's one confirm.
    static const char* const kButtons[] = {"btnClose", "BtnClose", "btnOK",
                                           "BtnOK",    "btnEnter", "btnSell"};
    Tandem::WindowMgr& windows = Tandem::WindowMgr::Instance();
    const std::vector<std::string> open = windows.mOpenWinNames();  // a click may close one
    std::vector<Tandem::ZrButton*> buttons;
    // Goes from the back of the list of open windows to the front, and stops at the first one that
    // takes a click.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (kHandled.count(*it)) continue;
        Tandem::BaseWindow* win = windows.GetWindow(*it);
        if (!win) continue;
        // Runs while a window stays up unhandled (the save icon's does): no list of every
        // button, only of those with a name asked for below.
        buttons.clear();
        CollectNamedButtons(win->gameObject(), kButtons, buttons);
        // Names are the outer loop so that their order decides, not the order of the buttons in
        // the window: with a btnOK placed before a btnClose, btnClose is still tried first.
        for (const char* name : kButtons) {
            for (Tandem::ZrButton* button : buttons) {
                if (button->gameObject().Name() != name) continue;
                if (Click(button)) {
                    Platform::Log::Info("AutoPlayer dismissed {0} with {1}", *it, name);
                    return true;
                }
            }
        }
    }
    return false;
}

// Has two halves: with the window open it claims one row or closes, and with it closed it opens
// the window when the hint shows. Returning true keeps Act from doing more in this turn.
bool AutoPlayer::TryMissions() {
    const bool open = Tandem::WindowMgr::Instance().IsOpen(
        Tandem::WindowMgr::WindowName<Tandem::MissionWindow>());
    Tandem::MissionWindow* missions = open ? Tandem::MissionWindow::Instance() : nullptr;
    if (missions && missions->hasOpen) {
        if (missions->inAnim) return true;  // a claimed row slides out
        for (auto& handle : missions->mViewList) {
            Tandem::MissionItemView* row = handle.Get();
            if (!row || !row->missionInfo || !row->missionInfo->CanComplete()) continue;
            // Waits instead of moving on: skipping the row could reach the close below and leave
            // its reward unclaimed.
            if (row->IsSliding()) return true;  // claimable once it has slid in
            if (!Click(row->btnComplete.Get())) continue;
            ++mMissionsClaimed;
            Platform::Log::Info("AutoPlayer mission {0} claimed", mMissionsClaimed);
            return true;
        }
        // No row can be claimed any more. The turn is used up whether or not the close button took
        // the click.
        Click(missions->btnClose.Get());
        return true;
    }
    ReadyWindow* ready = ReadyWindow::Instance();
    Platform::GameObject* hint = ready && ready->hasOpen ? ready->mGOMissionHint.Get() : nullptr;
    // The hint is the condition for opening, so the window is not opened and closed again for
    // nothing.
    return hint && hint->ActiveSelf() && Click(ready->mBtnMission.Get());
}

// Makes one step in the open window and reports true even if that step only waited, so Act does
// nothing else while such a window is up.
bool AutoPlayer::TryFeatureWindow() {
    if (auto* win = OpenWindowOf<Tandem::UpgradeWindow>()) {
        StepUpgrades(*win);
    } else if (auto* achievements = OpenWindowOf<Tandem::AchievementWindow>()) {
        StepAchievements(*achievements);
    } else if (auto* spin = OpenWindowOf<Tandem::SpinWindow>()) {
        StepSpin(*spin);
    } else if (auto* shop = OpenWindowOf<Tandem::ShopWindow>()) {
        StepShop(*shop);
    } else {
        return false;
    }
    return true;
}

// Opens at most one window per call, and each at most once per visit.
bool AutoPlayer::OpenFeatureWindow() {
    ReadyWindow* ready = ReadyWindow::Instance();
    if (!ready || !ready->hasOpen) return false;
    if (!mVisit.upgrades && Shown(ready->mGOUpgradeHint.Get())) {
        // Marked before the click, so a button that refuses it is not tried again until the next
        // fight has started.
        mVisit.upgrades = true;
        return Click(ready->mBtnUpgrade.Get());
    }
    if (!mVisit.achievements && Shown(ready->mGOAchievementHint.Get())) {
        mVisit.achievements = true;
        return Click(ready->mBtnAchievement.Get());
    }
    Tandem::ZrButton* spin = ready->mBtnSpin.Get();
    // The spin button must be on show, the policy must allow videos, and enough fights must have
    // been collected since the last visit to the wheel.
    if (!mVisit.spin && !WatchesNoVideo(mPolicy) && mFightsDone >= mNextSpinAt && spin &&
        Shown(&spin->gameObject())) {
        mVisit.spin = true;
        // With an interval of 3 and 4 fights done, the next visit is due at 7. The lower bound of
        // 1 keeps a zero or negative interval from making it due at once.
        mNextSpinAt = mFightsDone + std::max(mSpinEvery, 1);
        return Click(spin);
    }
    Tandem::ZrButton* shop = ready->mBtnShop.Get();
    // The price check comes last because it walks the whole item table.
    if (!mVisit.shop && shop && Shown(&shop->gameObject()) && ShopAffordable()) {
        mVisit.shop = true;
        return Click(shop);
    }
    return false;
}

// One affordable level in the tab shown, else the other tab if it has one; then close.
void AutoPlayer::StepUpgrades(Tandem::UpgradeWindow& win) {
    // The tab on show is worked on, the other one only looked at, so one code path serves both.
    const bool common = win.upgradeType == Tandem::UpgradeType::Common;
    Tandem::UpgradePanelProxy& shown = common ? win.common : win.epic;
    Tandem::UpgradePanelProxy& other = common ? win.epic : win.common;
    // After one purchase the default goes straight to closing. The upgrades-first policy keeps
    // coming back here, one level per call, until neither tab has anything left.
    if (!mVisit.upgradeBought || BuysEveryUpgrade(mPolicy)) {
        // The cheapest level on show, so that every item moves in turn.
        Tandem::UpgradeView* cheapest = nullptr;
        for (auto& handle : shown.viewList) {
            Tandem::UpgradeView* row = handle.Get();
            if (!row || !Shown(&row->gameObject()) || !row->upgradeInfo ||
                !row->upgradeInfo->CanUpgrade())
                continue;
            // The strict comparison keeps the earlier row on a tie: costs of 50, 30 and 30 pick
            // the second row.
            if (!cheapest || row->upgradeInfo->GetCost() < cheapest->upgradeInfo->GetCost())
                cheapest = row;
        }
        if (cheapest && Click(cheapest->btnUpgrade.Get())) {
            mVisit.upgradeBought = true;
            ++mUpgradesBought;
            Platform::Log::Info("AutoPlayer upgrade {0} bought", mUpgradesBought);
            return;
        }
        // Switches at most once per visit. Without the flag, an upgrade that is affordable but has
        // no row to click could send the player back and forth between the tabs without end.
        if (!mVisit.tabSwitched && AnyAffordable(other.infoList)) {
            mVisit.tabSwitched = true;
            if (Click(other.btnTitle.Get())) return;
        }
    }
    Click(win.btnClose.Get());
}

// Every claimable achievement, each announcement dismissed; then close.
void AutoPlayer::StepAchievements(Tandem::AchievementWindow& win) {
    // The announcement covers the list, so it is dismissed before the next claim.
    if (Shown(win.completePanel.Get())) {
        Click(win.btnOK.Get());
        return;
    }
    // Looks only at the row objects present in the window; entries beyond them are handled by
    // scrolling below.
    for (Tandem::AchievementView* row :
         win.gameObject().GetComponentsInChildren<Tandem::AchievementView>()) {
        if (!row->data || !row->data->CanComplete() || !Click(row->btnComplete.Get())) continue;
        ++mAchievementsClaimed;
        Platform::Log::Info("AutoPlayer achievement {0} claimed", mAchievementsClaimed);
        return;
    }
    // One further down the list: scroll to it, as a swipe would, once per entry.
    Platform::CircularScrollList* list = win.circularScroll.Get();
    // Entries are judged by the data here, not by rows. If entry 12 is still claimable after
    // scrolling to it, the same index comes up again and the window closes instead of scrolling
    // forever.
    const int32_t next = FirstClaimable(win.dataList);
    if (list && next >= 0 && next != mVisit.achievementScrolledTo) {
        mVisit.achievementScrolledTo = next;
        list->ScrollToIndex(next);
        return;
    }
    Click(win.btnClose.Get());
}

// One spin (the video first), then, once the wheel has stopped, close.
void AutoPlayer::StepSpin(Tandem::SpinWindow& win) {
    // Neither spins nor closes while the wheel turns; the next call looks again.
    if (win.IsTurning()) return;
    if (!mVisit.spun) {
        // Set whether or not the click succeeds. A refused spin falls through to the close button
        // in the same call, and a successful one is closed by a later call.
        mVisit.spun = true;
        if (Click(win.btnSpin.Get())) {
            ++mSpins;
            Platform::Log::Info("AutoPlayer spin {0}", mSpins);
            return;
        }
    }
    Click(win.btnClose.Get());
}

// One item the diamonds cover, time warps first; then close.
void AutoPlayer::StepShop(Tandem::ShopWindow& win) {
    if (!mVisit.shopBought) {
        // The casts give both groups their common base so that one loop serves them, and the list
        // order is what puts time warps first.
        for (Tandem::ShopGroupView* group :
             {static_cast<Tandem::ShopGroupView*>(win.timeWarpGroup.get()),
              static_cast<Tandem::ShopGroupView*>(win.boostGroup.get())}) {
            if (!group) continue;
            for (const auto& view : group->viewList) {
                // Click is the last test, so an item counts as bought only when its button took
                // the press.
                if (!view->info || !view->info->CanUnlocked() || !Click(view->button.Get()))
                    continue;
                mVisit.shopBought = true;
                ++mShopBuys;
                Platform::Log::Info("AutoPlayer shop item {0} bought", mShopBuys);
                return;
            }
        }
        mVisit.shopBought = true;  // nothing the diamonds cover is on show
    }
    Click(win.btnClose.Get());
}

// Has no once-per-visit flag, so summoning repeats on later turns for as long as the coins reach.
bool AutoPlayer::TrySummon() {
    ReadyWindow* ready = ReadyWindow::Instance();
    Tandem::CommonBtn* summon = ready && ready->hasOpen ? ready->mBtnSummonHero.Get() : nullptr;
    // Only what the button offers for coins; a video offer is left alone.
    if (!summon || !summon->mCheckResult.mSuccess) return false;
    if (!Click(summon->btnMain.Get())) return false;
    ++mSummonsDone;
    return true;
}

bool AutoPlayer::TryVideoSummon() {
    if (!WatchesEveryVideo(mPolicy) || mVisit.videoSummon) return false;
    ReadyWindow* ready = ReadyWindow::Instance();
    Tandem::CommonBtn* summon = ready && ready->hasOpen ? ready->mBtnSummonHero.Get() : nullptr;
    // The reverse of TrySummon's test: the coins must fall short and the button must be showing
    // its video offer.
    if (!summon || summon->mCheckResult.mSuccess || !Shown(summon->goADInfo.Get())) return false;
    if (!Click(summon->btnMain.Get())) return false;
    // Set only after a successful click, unlike the window flags, so a refused press is tried
    // again on a later turn.
    mVisit.videoSummon = true;
    ++mVideosAsked;
    Platform::Log::Info("AutoPlayer video summon {0}", mVideosAsked);
    return true;
}

// Finds two heroes of equal level and drags the later one onto the earlier. With levels 1, 2, 1 in
// slots 0, 3, 5, the third hero finds slot 0 already noted for level 1, so the drag runs from slot
// 5 to slot 0.
bool AutoPlayer::TryMerge() {
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!roster) return false;
    std::map<int32_t, int32_t> slotOfLevel;  // first slot seen per level
    for (const auto& h : roster->mHeros()) {
        HeroInfo* info = &*h;
        // Heroes at or above the roster's top summon level are left out of the pairing.
        if (info->mLevel() >= roster->MaxSummonHeroLevel()) continue;
        auto [it, fresh] = slotOfLevel.emplace(info->mLevel(), info->mHeroPos());
        // The first hero of its level is only noted; a pair needs a second one.
        if (fresh) continue;
        // Both ends are worked out before the drag starts, so the phase is left alone when either
        // has no screen position.
        if (!SlotOnScreen(info->mHeroPos(), mDragFrom) || !SlotOnScreen(it->second, mDragTo))
            return false;
        mDrag = DragPhase::Pressed;
        // Counts drags begun, not merges confirmed by the roster.
        ++mMergesDone;
        // The press happens in this frame. From the next one on, Update calls StepDrag, which
        // sends the move and then the release.
        if (UserDrag* drag = SceneDrag()) drag->Step(mDragFrom, true, true, false);
        return true;
    }
    return false;
}

void AutoPlayer::StepDrag() {
    UserDrag* drag = SceneDrag();
    // Without this reset, a vanished drag object would keep Update in its drag branch and stop all
    // further actions.
    if (!drag) {
        mDrag = DragPhase::Idle;
        return;
    }
    if (mDrag == DragPhase::Pressed) {
        drag->Step(mDragTo, false, true, false);
        mDrag = DragPhase::Moved;
    } else {
        // Released at the same point the move reached, so the hero is dropped on the target slot.
        drag->Step(mDragTo, false, false, true);
        mDrag = DragPhase::Idle;
    }
}

void AutoPlayer::StartFight() {
    ReadyWindow* ready = ReadyWindow::Instance();
    if (!ready || !ready->hasOpen || !Click(ready->mBtnFight.Get())) return;
    // Cleared only after the fight button took the click, so a failed attempt does not open the
    // same windows again.
    mVisit = ReadyVisit{};
    if (mDialVideoAsked) {  // the last fight was paid by its dial's video
        mDialVideoAsked = false;
        // Each fight is counted once. If the video paid, the end window is gone and the count
        // happens here; if the plain collect was needed, CollectReward counted it and cleared the
        // flag.
        ++mFightsDone;
        Platform::Log::Info("AutoPlayer fight {0} collected by video", mFightsDone);
    }
}

void AutoPlayer::CollectReward() {
    EndWindow* end = EndWindow::Instance();
    // The end status can hold before the window is ready, in which case a later turn tries again.
    if (!end || !end->hasOpen) return;
    // The dial's video once per fight; should it not pay, the plain collect follows.
    if (WatchesEveryVideo(mPolicy) && !mDialVideoAsked && Click(end->mBtnAD.Get())) {
        // While this is set, the next call skips the video and goes to the plain collect. A video
        // button that refuses the click leaves it unset, and the collect is tried in the same
        // call.
        mDialVideoAsked = true;
        ++mVideosAsked;
        Platform::Log::Info("AutoPlayer dial video {0}", mVideosAsked);
        return;
    }
    if (!Click(end->mBtnRestart.Get())) return;
    mDialVideoAsked = false;
    ++mFightsDone;
    Platform::Log::Info("AutoPlayer fight {0} collected", mFightsDone);
}

// Presses a button as a pointer would and returns false, with no events sent, for one that is
// null, disabled or not interactable. Callers rely on that result to count, to set flags and to
// choose a fallback.
bool AutoPlayer::Click(Tandem::ZrButton* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    Platform::GameObject* go = &button->gameObject();
    Platform::PointerEventData pointer;
    const Platform::Vector3 at = button->transform().Position();
    // Press and current position are the same point, so the events describe a click without
    // movement.
    pointer.mPosition = pointer.mPressPosition = Platform::Vector2(at.x, at.y);
    pointer.mClickCount = 1;
    pointer.mEligibleForClick = true;
    pointer.mPointerPress = go;
    using Platform::EventSystem;
    // Down, up and click are sent in the order a real press produces, so handlers that react to
    // any of the three take part.
    EventSystem::Execute<Platform::IPointerDownHandler>(
        go, [&](Platform::IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    EventSystem::Execute<Platform::IPointerUpHandler>(
        go, [&](Platform::IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    EventSystem::Execute<Platform::IPointerClickHandler>(
        go, [&](Platform::IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    return true;
}

// Gives the screen point of a floor slot. On false the output is left untouched, and the caller
// must have made sure that GameViewMgr exists, as Act does.
bool AutoPlayer::SlotOnScreen(int32_t slot, Platform::Vector2& screen) const {
    Floor* floor = GameViewMgr::Instance()->mFloor.Get();
    // A slot number comes from a hero's position, so both ends of the range are checked before it
    // is used as an index.
    if (!floor || slot < 0 || slot >= static_cast<int32_t>(floor->mColliderItems.size()))
        return false;
    ItemCollider* item = floor->mColliderItems[slot].Get();
    Platform::Camera* camera = CameraMgr::HasInstance() ? CameraMgr::Instance()->Camera() : nullptr;
    if (!item || !camera) return false;
    Platform::Vector3 p = camera->WorldToScreenPoint(item->transform().Position());
    // Drops the depth, since the drag works with screen coordinates.
    screen = Platform::Vector2(p.x, p.y);
    return true;
}

}  // namespace Pylon
