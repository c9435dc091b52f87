#pragma once

#include <functional>

namespace Tandem {

// A real advertising platform plugged into the framework's ad facade (AdsMgr). The callback
// of a rewarded ad receives true when the reward was earned.
class IAdsPlatform {
public:
    virtual ~IAdsPlatform() = default;
    virtual void ShowNormalAd() = 0;
    virtual void ShowRewardAd(std::function<void(bool)> callback) = 0;
};

}  // namespace Tandem
