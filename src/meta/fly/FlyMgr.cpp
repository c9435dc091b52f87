/*
 * Drives three timers from one frame delta: the wait for the next flying object, the length of an
 * auto-collect run and the open time of each kind's offer. The outcome leaves as messages and as
 * the auto-collect event, while other code opens and closes offers through this class. Init has to
 * run first, because OpenAutoCollect uses the countdown created there. The candidate list and the
 * draw only read this state and change none of it.
 */
#include "meta/fly/FlyMgr.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "economy/DataMgr.h"
#include "economy/UpgradeMgr.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace Tandem {

void FlyMgr::Init() {
    mAutoCountDown = std::make_unique<CountDown>(
        DataMgr::Instance()->IntervalOfAutoCollectSecs,
        [] { EventManager::Broadcast(LGEventAutoCollectTrigger()); }, "FlyMgr AutoCollect");
    // emplace leaves an existing entry untouched, so without this clear a second Init would keep
    // the old offers.
    mFlyBtnLogics.clear();
    for (FlyRewardType type : kAllTypes) mFlyBtnLogics.emplace(type, FlyBtnLogic(type));
}

void FlyMgr::LogicUpdate() {
    const float dt = Platform::Time::DeltaTime();
    UpdateFlyTimer(dt);
    UpdateAutoCollect(dt);
    UpdateFlyBtns(dt);
}

void FlyMgr::UpdateFlyTimer(float dt) {
    // The wait stands still while an object is on screen and starts from the 0 set by OpenFly once
    // the flag is cleared.
    if (IsShowFly) return;
    curShowFlyTime += dt;
    if (curShowFlyTime >= static_cast<float>(DataMgr::Instance()->MaxShowFlyTime)) OpenFly();
}

void FlyMgr::UpdateAutoCollect(float dt) {
    if (!AutoCollectOpen) return;
    mAutoCollectTime += dt;
    // The duration is worked out anew each frame, so a change in the upgrades' profit moves the
    // end of a run already under way.
    if (mAutoCollectTime >= AutoCollectDuration()) {
        mAutoCollectTime = 0;
        AutoCollectOpen = false;
        Send::SendMsg(SendType::AutoCollectOpen, false);
    }
    // The last frame of the run still counts towards a trigger.
    mAutoCountDown->Tick();
}

void FlyMgr::UpdateFlyBtns(float dt) {
    for (auto& [type, logic] : mFlyBtnLogics) {
        // The time limit is applied first; the flag test below then keeps an offer that has just
        // expired from being closed and announced a second time.
        logic.LogicUpdate(dt);
        // An extra hero that can no longer be placed is not offered any longer.
        if (type == FlyRewardType::AddHero && logic.IsShowFlyBtn && mFuncCheckAddHero &&
            !mFuncCheckAddHero()) {
            logic.CloseFlyBtn();
        }
    }
}

bool FlyMgr::IsFlyTypeEnable(FlyRewardType type) const {
    if (type != FlyRewardType::AddHero) return true;
    return !mFuncCheckAddHero || mFuncCheckAddHero();
}

void FlyMgr::OpenFly() {
    curShowFlyTime = 0;
    IsShowFly = true;
    Send::SendMsg(SendType::ShowFlyReward);
}

void FlyMgr::OpenFlyBtn(FlyRewardType type) {
    if (!IsFlyTypeEnable(type)) {
        Platform::Log::Info("FlyMgr IsFlyTypeEnable false {0}", TypeName(type));
        return;
    }
    GetFlyBtnLogic(type).OpenFlyBtn();
}

// Needs no enabled check, so an offer can still be closed after its kind has become unavailable.
void FlyMgr::CloseFlyBtn(FlyRewardType type) {
    GetFlyBtnLogic(type).CloseFlyBtn();
}

void FlyMgr::OpenAutoCollect() {
    AutoCollectOpen = true;
    // A restart does not add up: with a duration of 60 s, restarting after 40 s leaves 60 s, not
    // 80.
    mAutoCollectTime = 0;
    // A new run counts its triggers from its own start.
    mAutoCountDown->mTargetTime = DataMgr::Instance()->IntervalOfAutoCollectSecs;
    mAutoCountDown->Reset();
    Send::SendMsg(SendType::AutoCollectOpen, true);
}

float FlyMgr::GetAutoCollectTime() const {
    // Once a run has ended the elapsed time is 0, so this gives a full duration; AutoCollectOpen
    // tells whether a run is on.
    return AutoCollectDuration() - mAutoCollectTime;
}

float FlyMgr::AutoCollectDuration() {
    // "Auto collect lasts {0} longer": the upgrades' minutes on top of the base.
    const double extra = std::max(0.0, UpgradeMgr::ProfitOf(ProfitType::AutoCollectTime)) * 60;
    // A base of 120 s with a profit of 2 gives 240 s; a negative profit counts as 0 and never
    // shortens the base.
    return static_cast<float>(DataMgr::Instance()->MaxAutoCollectSecs + extra);
}

FlyBtnLogic& FlyMgr::GetFlyBtnLogic(FlyRewardType type) {
    auto it = mFlyBtnLogics.find(type);
    if (it == mFlyBtnLogics.end()) {
        // A value outside the enumeration (a bad table or scene value) gets its own state.
        Platform::Log::Error("FlyMgr has no offer state for kind {0}", static_cast<int>(type));
        it = mFlyBtnLogics.emplace(type, FlyBtnLogic(type)).first;
    }
    // Map nodes stay in place on insertion, so references handed out earlier survive a new kind;
    // the clear in Init ends them.
    return it->second;
}

std::vector<FlyRewardType> FlyMgr::FlyCandidates() const {
    const DataMgr* data = DataMgr::Instance();
    std::vector<FlyRewardType> out;
    // A kind listed twice is kept twice and so drawn twice as often: Coin, Coin, Boost gives Coin
    // two chances in three.
    for (FlyRewardType type : data->FlyRewardTypes) {
        if (TypeName(type).empty()) continue;  // not a kind of flying reward
        if (IsFlyTypeEnable(type)) out.push_back(type);
    }
    auto drop = [&out](FlyRewardType type) {
        out.erase(std::remove(out.begin(), out.end(), type), out.end());
    };
    if (data->BoostOpen) drop(FlyRewardType::Boost);
    if (data->ProfitOpen()) drop(FlyRewardType::Profit);
    if (AutoCollectOpen) drop(FlyRewardType::AutoCollect);
    return out;
}

std::optional<FlyRewardType> FlyMgr::DrawFlyType() const {
    const std::vector<FlyRewardType> candidates = FlyCandidates();
    if (candidates.empty()) return std::nullopt;
    const int index = Platform::Random::Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(index)];
}

std::string_view FlyMgr::TypeName(FlyRewardType type) {
    // Without a default label a compiler can warn when a new kind has no name here, and
    // FlyCandidates would skip such a kind.
    switch (type) {
        case FlyRewardType::AddHero:
            return "AddHero";
        case FlyRewardType::AutoCollect:
            return "AutoCollect";
        case FlyRewardType::Boost:
            return "Boost";
        case FlyRewardType::Coin:
            return "Coin";
        case FlyRewardType::Profit:
            return "Profit";
    }
    return {};
}

}  // namespace Tandem
