#pragma once

#include <string>

#include "core/LogicSingleton.h"
#include "core/Simulation.h"

namespace Tandem {

class LGInterShown;
class LGRVRewardUser;

// Asks for an interstitial after a stretch of play (DataMgr.TriggerAdAfterSecs) or after a
// number of presses on the ad and free buttons (DataMgr.TriggerAdAfterClickCount). A timed one
// is announced by the Intertitial flash text kWarnSecs before it comes, and only when it will
// come: the rating rule, the ad-free state, the data manager's pacing and the service are asked
// first, and a refusal during the warning calls off the banner with the interstitial.
// Interstitials wait until the rating prompt has been shown once (or DataMgr.mIgnoreRate). Every ad
// request through the data manager, every paid video and every shown interstitial starts both
// counts again and calls off a timed interstitial still waiting behind its warning, so the timed
// interstitial comes a full period after the last ad of any kind.
//
// Created by the launcher only under mEnableMoreAd (which also makes the flash texts exist):
//   if (launch->mEnableMoreAd) AdTriggerMgr::Instance()->IncClickCount();
class AdTriggerMgr : public LogicSingleton<AdTriggerMgr> {
public:
    static constexpr float kWarnSecs = 3.f;  // warning banner, then the interstitial

    float mCurShowAdTime = 0;  // seconds since the last trigger or reset
    int mClickCount = 0;       // ad and free button presses since then

    // Listens to paid videos, shown interstitials and the data manager's ad requests.
    void Init() override;
    // Per frame (the launcher): the play-time trigger.
    void LogicUpdate();
    // One press on an ad or free button.
    void IncClickCount();
    // Starts both counts again and, once the rating prompt was shown, asks for an interstitial.
    void ShowAd();
    // Both counts to 0.
    void ResetTrigger();

private:
    void OnRVRewardUser(const LGRVRewardUser&);
    void OnInterShown(const LGInterShown&);
    // Another ad came: both counts to 0, and a waiting timed interstitial with its warning goes.
    void OnOtherAd();
    // Why a timed interstitial would not come now ("" when it would).
    static std::string TimedRefusal();
    // Cancels the waiting timed interstitial and its banner when it would no longer come.
    void CallOffIfRefused();

    Simulation::CallPtr mPendingShowAd;  // the timed interstitial behind its warning, if any
    // Interstitials are allowed: mIgnoreRate, or the rating prompt's persisted record.
    static bool MayShowInterstitial();
};

}  // namespace Tandem
