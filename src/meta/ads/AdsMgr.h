#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ZrSceneSingleton.h"
#include "meta/ads/IAdsPlatform.h"
#include "meta/ads/MockAdsUI.h"
#include "platform/Object.h"
#include "platform/services/AdPresenter.h"

namespace Tandem {

// The framework's ad facade: a plugged-in platform when there is one, else the mock ad panel
// found on (or made as) the child object "MockAdsUI". It is also what puts the local ad
// service's ads on screen: on initialisation it installs itself as that service's presenter.
class AdsMgr : public ZrSceneSingleton<AdsMgr>, public Platform::AdPresenter {
public:
    static constexpr float kNormalAdSecs = 1.f;  // close delay of an interstitial
    static constexpr float kRewardAdSecs = 5.f;  // length of a rewarded video

    std::unique_ptr<IAdsPlatform> AdsPlatform;  // a real platform; nothing in the game sets it
    Platform::Handle<MockAdsUI> mockAdsUI;      // the mock panel

    void ShowAd();
    // `actionName` is not used; the callback learns whether the reward was earned.
    void ShowRewardAd(const std::string& actionName, std::function<void(bool)> callback);

    // Presenter of the ad service.
    void PresentRewarded(const std::string& placement, Finished finished) override;
    void PresentInterstitial(Finished finished) override;
    bool EndPresented(bool completed) override;

    void OnDestroy() override;

protected:
    void InitSingleton() override;

private:
    void ShowNormal(std::function<void(bool)> callback);
};

}  // namespace Tandem
