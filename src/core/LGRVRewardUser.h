#pragma once

#include "core/GameEvent.h"
#include "core/CommonAdType.h"

namespace Tandem {

// A rewarded video paid out.
class LGRVRewardUser : public GameEvent {
public:
    explicit LGRVRewardUser(CommonAdType rewardType) : mRewardType(rewardType) {}

    CommonAdType mRewardType;  // placement of the video that paid
};

}  // namespace Tandem
