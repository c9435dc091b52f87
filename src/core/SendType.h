#pragma once

#include <cstdint>

namespace Tandem {

// The numbered messages of the message sender (Send).
enum class SendType : int32_t {
    LoadingProgress = 1,           // no sender; the loading window listens while open
    UnlockAllView = 2,             // unused
    SpeedBoostOpen = 3,            // bool: the speed boost is now open
    BuffChange = 4,                // bool: a buff opened or expired
    AutoCollectOpen = 5,           // bool: the flying-reward auto-collect runs
    ShowTip = 6,                   // the tip record shown
    ShowFlyReward = 7,             // no arguments
    ShowFlyBtn = 8,                // FlyRewardType, bool (open)
    AchievementCanComplete = 9,    // int32
    AchievementProfitChange = 10,  // no arguments
    ResearchRefresh = 11,          // no arguments
    FactoryChange = 12,            // no sender
};

}  // namespace Tandem
