#pragma once

#include <string>

namespace Tandem {

// The message texts the framework shows to the player; the scene may replace them.
struct HitStrings {
    std::string AdNotLoadedd = "AD Not Loaded!";
    std::string NoEnoughtDiamond = "Diamond Not Enought ";  // a diamond purchase lacks diamonds
    std::string NoEnoughtGold = "Gold Not Enought ";
    std::string Unlocked = "Is Unlocked!";
    std::string Locked = "Is Locked!";
    std::string CanNotUnlock = "Not Match Unlock Condition!";
    std::string InEffect = "Buff Is In Effect!";
    std::string CheckFailed = "Check Failed!";  // a summon upgrade failed its check
    std::string DebugForRewardAD = "Show Reward AD";
    std::string DebugForNoRewardAD = "No Reward AD";
    std::string DebugForIntertitialAd = "Show Intertitial AD";
    std::string DebugForNoIntertitialAd = "No Intertitial AD";
};

}  // namespace Tandem
