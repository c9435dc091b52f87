#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/CountDown.h"
#include "core/LogicSingleton.h"
#include "meta/fly/FlyBtnLogic.h"
#include "meta/fly/FlyRewardType.h"

namespace Tandem {

// The flying rewards' timers: releases a flying reward object every MaxShowFlyTime seconds
// of play without one (the flying-reward view shows it on the message ShowFlyReward), runs the
// auto-collect reward (LGEventAutoCollectTrigger every IntervalOfAutoCollectSecs for
// MaxAutoCollectSecs), and keeps one offer state per kind for declined rewards. Nothing here
// is persisted. Created by the launcher only under mEnableFly; LogicUpdate once per frame.
//
//   FlyMgr::Instance()->OpenFly();                           // the "飞行-T" debug command
//   if (auto type = FlyMgr::Instance()->DrawFlyType()) ...   // the kind a new object offers
class FlyMgr : public LogicSingleton<FlyMgr> {
public:
    static constexpr FlyRewardType kAllTypes[] = {FlyRewardType::AddHero,
                                                  FlyRewardType::AutoCollect, FlyRewardType::Boost,
                                                  FlyRewardType::Coin, FlyRewardType::Profit};

    std::unique_ptr<CountDown> mAutoCountDown;  // auto-collect trigger, every 0.5 s while running
    std::function<bool()> mFuncCheckAddHero;    // can an extra hero be added; none: always
    std::map<FlyRewardType, FlyBtnLogic> mFlyBtnLogics;  // one offer state per kind
    bool IsShowFly = false;        // a flying object is on screen (the view clears it)
    float curShowFlyTime = 0;      // seconds since the last flying object left the screen
    bool AutoCollectOpen = false;  // the auto-collect reward runs
    float mAutoCollectTime = 0;    // seconds the auto-collect reward has run

    void Init() override;
    void LogicUpdate();

    // Every kind but AddHero; AddHero when no check is set or the check answers true.
    bool IsFlyTypeEnable(FlyRewardType type) const;
    // Releases a flying object now: the timer restarts and ShowFlyReward is sent.
    void OpenFly();
    // Opens the offer of an enabled kind; a disabled kind is logged and not offered.
    void OpenFlyBtn(FlyRewardType type);
    void CloseFlyBtn(FlyRewardType type);
    // Starts (or restarts) the auto-collect reward and sends AutoCollectOpen true.
    void OpenAutoCollect();
    // Seconds of auto-collect left: MaxAutoCollectSecs minus the time it has run.
    float GetAutoCollectTime() const;
    // Seconds an auto-collect reward lasts: MaxAutoCollectSecs and the upgrades' minutes.
    static float AutoCollectDuration();
    // The offer state of a kind (every kind has one from Init).
    FlyBtnLogic& GetFlyBtnLogic(FlyRewardType type);

    // The kinds a new flying object may offer: the data manager's FlyRewardTypes that are
    // enabled, in their order, less Boost while the speed boost runs, Profit while the profit
    // buff is in effect and AutoCollect while auto-collect runs.
    std::vector<FlyRewardType> FlyCandidates() const;
    // One of FlyCandidates, drawn uniformly with the game's generator; none when empty.
    std::optional<FlyRewardType> DrawFlyType() const;

    // "AddHero", "AutoCollect", "Boost", "Coin", "Profit"; "" for any other value.
    static std::string_view TypeName(FlyRewardType type);

private:
    void UpdateFlyTimer(float dt);
    void UpdateAutoCollect(float dt);
    void UpdateFlyBtns(float dt);
};

}  // namespace Tandem
