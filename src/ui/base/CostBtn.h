#pragma once

#include <string>

#include "core/CheckResult.h"
#include "core/CommonAdType.h"
#include "core/Subscription.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/UiEvent.h"

namespace Platform {
class GameObject;
class Selectable;
class Text;
}  // namespace Platform

namespace Tandem {

// The shared part of the priced action buttons (CommonBtn, FreeBtn): shows the price of an
// action and its check result, and when coins are short offers a rewarded video instead.
//
//   btn->mCommonEvent.AddListener([](bool byVideo) { ... });   // the action, paid or by video
//   btn->RefreshAD(roster->CanSummonUp(), price, limitReached, CommonAdType::CommonAD_Runner);
//
// RefreshAD is called by the owning window whenever the action's state may have changed.
class CostBtn : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtCost;              // the price, or the max text; optional
    Platform::Handle<Platform::Text> txtAdDesc;            // the price on the video badge; optional
    Platform::Handle<Platform::GameObject> goADInfo;       // the badge offering a rewarded video
    CommonAdType mAdType = CommonAdType::CommonAD_Income;  // placement of the video
    CheckResult mCheckResult;                              // last result shown
    Platform::UiEvent<bool> mCommonEvent;                  // the action: true when paid by a video
    std::string mMaxWhy;  // said on a press at the maximum (e.g. a full floor); empty: nothing

    // Said on a press of the grey button when coins are short and no video can pay.
    static constexpr const char* kNotEnoughCoins = "Not enough coins";

    // Wires the click of the main button.
    void Start() override;

    void RefreshAD(const CheckResult& checkResult, double cost, bool forceDisableAD,
                   CommonAdType adType);
    // The click: a rewarded video when coins are short, else the action; a light haptic.
    void OnNormal();
    // The video was watched to its end.
    void SuccessAD(CommonAdType adType);
    // What a press of the disabled button says for `status` (empty: nothing).
    std::string RefusalText(CheckStatus status) const;

protected:
    virtual Platform::Selectable* MainSelectable() const = 0;
    virtual Platform::UiEvent<>* MainClick() const = 0;
    // Shown in txtCost when the action is at its maximum.
    virtual const char* MaxText() const = 0;

private:
    Subscription mClick;  // OnNormal on the main button's click, once wired
};

}  // namespace Tandem
