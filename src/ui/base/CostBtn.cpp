/*
 * Shows an action's price and state, and turns a press into either the action or a rewarded video.
 * RefreshAD stores the check result and the placement, and OnNormal decides from that stored
 * result without checking again, so the owner must refresh whenever the coins or the state change.
 * Both ways end in mCommonEvent, with false for a normal press and true after a video.
 */
#include "ui/base/CostBtn.h"

#include <string>

#include "core/LaunchConfig.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "meta/ads/AdTriggerMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/base/RefusalTip.h"

namespace Tandem {

void CostBtn::Start() {
    Platform::UiEvent<>* click = MainClick();
    // An active subscription means the click is already wired; a second one would run OnNormal
    // twice per press.
    if (!click || mClick.Active()) return;
    Platform::Handle<CostBtn> self(this);
    mClick = click->AddListener([self] {
        if (CostBtn* btn = self.Get()) btn->OnNormal();
    });
}

void CostBtn::RefreshAD(const CheckResult& checkResult, double cost, bool forceDisableAD,
                        CommonAdType adType) {
    mCheckResult = checkResult;
    mAdType = adType;
    DataMgr* data = DataMgr::Instance();
    const std::string costText = Util::ShortStr(cost, data->mShowDecimal);
    if (Platform::Text* txt = txtCost.Get()) {
        txt->SetText(checkResult.mCheckStatus == CheckStatus::Fail_MAX ? std::string(MaxText())
                                                                       : costText);
    }
    Platform::Selectable* button = MainSelectable();
    Platform::GameObject* badge = goADInfo.Get();
    // A grey button says why on a press.
    RefusalTip* why = button ? RefusalTip::On(button->gameObject()) : nullptr;
    // Written on every refresh, so a reason left from an earlier state is replaced, by an empty
    // text for the other statuses.
    if (why) why->mWhy = RefusalText(checkResult.mCheckStatus);
    // Short of coins, the button follows the video instead of mSuccess: pressable with the badge
    // when a video is ready, grey without it when not. With forceDisableAD the code below applies
    // and the badge stays hidden.
    if (checkResult.mCheckStatus == CheckStatus::Fail_CoinNotEnough && !forceDisableAD) {
        gameObject().SetActive(true);
        const bool ready = data->IsRewardADReady();
        if (button) button->SetInteractable(ready);
        if (badge) badge->SetActive(ready);
        if (Platform::Text* txt = txtAdDesc.Get(); txt && ready) txt->SetText(costText);
        return;
    }
    if (button) button->SetInteractable(checkResult.mSuccess);
    if (badge) badge->SetActive(false);
}

std::string CostBtn::RefusalText(CheckStatus status) const {
    switch (status) {
        case CheckStatus::Fail_CoinNotEnough:
            return kNotEnoughCoins;
        case CheckStatus::Fail_MAX:
            return mMaxWhy;
        default:
            return {};
    }
}

void CostBtn::OnNormal() {
    // Every press counts towards an interstitial; the trigger exists only under its flag.
    if (const LaunchConfig* launch = LaunchConfig::Active(); launch && launch->mEnableMoreAd) {
        if (AdTriggerMgr* trigger = AdTriggerMgr::Instance()) trigger->IncClickCount();
    }
    DataMgr* data = DataMgr::Instance();
    if (mCheckResult.mCheckStatus == CheckStatus::Fail_CoinNotEnough) {
        Platform::Handle<CostBtn> self(this);
        // Copied because a refresh may change mAdType before the video ends; the view must count
        // for the placement that was requested.
        const CommonAdType adType = mAdType;
        data->ShowRewardAD(adType, [self, adType] {
            if (CostBtn* btn = self.Get()) btn->SuccessAD(adType);
        });
    } else {
        mCommonEvent.Invoke(false);
    }
    data->LightImpact();
}

void CostBtn::SuccessAD(CommonAdType adType) {
    Platform::Log::Info("SuccessAD adType " + std::string(CommonAdTypeName(adType)));
    // Counted before the event, so listeners that refresh the button already see the new count.
    if (NoAdMgr* noAd = NoAdMgr::Instance()) noAd->IncLimitCount(adType, 1);
    mCommonEvent.Invoke(true);
}

}  // namespace Tandem
