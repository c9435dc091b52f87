#pragma once

#include <vector>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

class FlyBtnView;
class FlyRewardView;

// The always-open host of the flying reward object and of the fly buttons (the offers of
// declined rewards). Opened by the launcher at start-up when flying rewards are on; it takes
// no play input and forwards its hooks to its views.
class FlyWrapperWindow : public BaseWindowWrapper<FlyWrapperWindow> {
public:
    static constexpr const char* kFlyRewardPath = "Root/FlyReward";  // the flying object
    static constexpr const char* kFlyBtnsPath = "Root/FlyBtns";      // parent of the fly buttons

    Platform::Handle<FlyRewardView> flyRewardProxy;          // the flying object
    std::vector<Platform::Handle<FlyBtnView>> mFlyBtnViews;  // one fly button per kind

    void InitCtrl() override;
    void OnOpen() override;
    void OnClose() override;
    void LogicUpdate() override;
};

}  // namespace Tandem
