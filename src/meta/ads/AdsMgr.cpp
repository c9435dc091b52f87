/*
 * Routes ad requests either to a plugged-in platform or to the mock panel, and reports the outcome
 * through the caller's callback. Initialisation secures a panel before registering as the ad
 * service's presenter, so the service's requests arrive with a panel in place. Both presenter
 * calls pass through the same two show methods as direct requests.
 */
#include "meta/ads/AdsMgr.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/services/AdService.h"

namespace Tandem {

void AdsMgr::InitSingleton() {
    Platform::Transform* child = transform().Find("MockAdsUI");
    MockAdsUI* ui = child ? child->GetComponent<MockAdsUI>() : nullptr;
    if (!ui) ui = MockAdsUI::Create(&transform());
    mockAdsUI = ui;
    Platform::AdService::SetPresenter(this);
}

void AdsMgr::OnDestroy() {
    // Another presenter may have been installed since; only our own registration is withdrawn,
    // which keeps the service from calling a destroyed object.
    if (Platform::AdService::Presenter() == this) Platform::AdService::SetPresenter(nullptr);
}

void AdsMgr::ShowNormal(std::function<void(bool)> callback) {
    if (AdsPlatform) {
        AdsPlatform->ShowNormalAd();
        // The platform's normal ad reports no result, so the callback gets true as soon as the
        // request is made, not when the ad closes.
        if (callback) callback(true);
        return;
    }
    MockAdsUI* ui = mockAdsUI.Get();
    if (!ui) {
        Platform::Log::Error("AdsMgr has no MockAdsUI; ad refused");
        if (callback) callback(false);
        return;
    }
    ui->ShowMessge("Normal Ads!", kNormalAdSecs, std::move(callback));
}

void AdsMgr::ShowAd() {
    ShowNormal([](bool) {});
}

void AdsMgr::ShowRewardAd(const std::string& /*actionName*/, std::function<void(bool)> callback) {
    if (AdsPlatform) {
        AdsPlatform->ShowRewardAd(std::move(callback));
        return;
    }
    MockAdsUI* ui = mockAdsUI.Get();
    if (!ui) {
        Platform::Log::Error("AdsMgr has no MockAdsUI; ad refused");
        if (callback) callback(false);
        return;
    }
    ui->ShowMessge("Reward Ads!", kRewardAdSecs, [cb = std::move(callback)](bool result) {
        if (cb) cb(result);
    });
}

void AdsMgr::PresentRewarded(const std::string& placement, Finished finished) {
    ShowRewardAd(placement, std::move(finished));
}

void AdsMgr::PresentInterstitial(Finished finished) {
    ShowNormal(std::move(finished));
}

bool AdsMgr::EndPresented(bool completed) {
    MockAdsUI* ui = mockAdsUI.Get();
    // Only the mock panel can be ended from here; an ad shown through AdsPlatform yields false.
    if (!ui || !ui->IsShown()) return false;
    return completed ? ui->Complete() : ui->Abandon();
}

}  // namespace Tandem
