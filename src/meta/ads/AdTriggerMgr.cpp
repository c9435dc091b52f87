#include "meta/ads/AdTriggerMgr.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "economy/DataMgr.h"
#include "meta/ads/FlashTxtMgr.h"
#include "meta/rate/RateMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Tandem {

void AdTriggerMgr::Init() {
    mCurShowAdTime = 0;
    mSubscriptions += EventManager::Subscribe<LGRVRewardUser>(this, &AdTriggerMgr::OnRVRewardUser);
    mSubscriptions += EventManager::Subscribe<LGInterShown>(this, &AdTriggerMgr::OnInterShown);
    // The data manager raises this before every ad request.
    mSubscriptions += DataMgr::Instance()->OnAdTriggerReset.Add([this] { OnOtherAd(); });
}

void AdTriggerMgr::OnRVRewardUser(const LGRVRewardUser&) {
    Platform::Log::Info("AdTriggerMgr LGRVRewardUser");
    OnOtherAd();
}

void AdTriggerMgr::OnInterShown(const LGInterShown&) {
    Platform::Log::Info("AdTriggerMgr LGInterShown");
    OnOtherAd();
}

// Without this a video watched during the warning would be followed by the interstitial
// seconds later.
void AdTriggerMgr::OnOtherAd() {
    ResetTrigger();
    if (!mPendingShowAd) return;
    mPendingShowAd->Cancel();
    mPendingShowAd.reset();
    if (FlashTxtMgr* flash = FlashTxtMgr::Instance()) flash->Hide(FlashTxtType::Intertitial);
}

void AdTriggerMgr::LogicUpdate() {
    DataMgr* data = DataMgr::Instance();
    mCurShowAdTime += Platform::Time::DeltaTime();
    if (mPendingShowAd) CallOffIfRefused();
    if (mCurShowAdTime < static_cast<float>(data->TriggerAdAfterSecs)) return;
    mCurShowAdTime = 0;
    // The warning promises an interstitial: asked first, a refusal shows no banner at all.
    const std::string refusal = TimedRefusal();
    if (!refusal.empty()) {
        Platform::Log::Info("AdTriggerMgr timed interstitial skipped: {0}", refusal);
        return;
    }
    // The flash texts exist whenever this manager does (the launcher forces them on).
    if (FlashTxtMgr* flash = FlashTxtMgr::Instance())
        flash->FlashTxt(FlashTxtType::Intertitial, kWarnSecs);
    // The timer keeps running while the call waits. A replaced manager stays alive, so the
    // captured pointer is safe.
    if (mPendingShowAd) mPendingShowAd->Cancel();  // a period shorter than the warning
    mPendingShowAd = Simulation::ScheduleCall(kWarnSecs, [this] {
        mPendingShowAd.reset();
        ShowAd();
    });
}

std::string AdTriggerMgr::TimedRefusal() {
    if (!MayShowInterstitial()) return "the rating prompt was not shown yet";
    return DataMgr::Instance()->InterstitialRefusal();
}

// Ad-free bought during the warning, or the service lost its ad: the banner goes with the call.
void AdTriggerMgr::CallOffIfRefused() {
    const std::string refusal = TimedRefusal();
    if (refusal.empty()) return;
    Platform::Log::Info("AdTriggerMgr timed interstitial called off: {0}", refusal);
    mPendingShowAd->Cancel();
    mPendingShowAd.reset();
    if (FlashTxtMgr* flash = FlashTxtMgr::Instance()) flash->Hide(FlashTxtType::Intertitial);
}

void AdTriggerMgr::IncClickCount() {
    ++mClickCount;
    if (mClickCount < DataMgr::Instance()->TriggerAdAfterClickCount) return;
    mClickCount = 0;
    ShowAd();
}

void AdTriggerMgr::ShowAd() {
    ResetTrigger();
    Platform::Log::Info("AdTriggerMgr  ShowInterstitialAD ");
    if (MayShowInterstitial()) DataMgr::Instance()->ShowIntertitialAd();
}

void AdTriggerMgr::ResetTrigger() {
    mCurShowAdTime = 0;
    mClickCount = 0;
}

bool AdTriggerMgr::MayShowInterstitial() {
    if (DataMgr::Instance()->mIgnoreRate) return true;
    return RateMgr::PromptShown();
}

}  // namespace Tandem
