#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tandem {

// The rewarded-video placements: the kind of reward an ad pays for. The value's name is the
// placement name passed to the advertising service (CommonAdTypeName).
enum class CommonAdType : int32_t {
    CommonAD_Income = 88,
    CommonAD_Size = 89,
    CommonAD_Merge = 90,
    CommonAD_Runner = 91,
    CommonAD_Fly_AddHero = 92,
    CommonAD_Fly_AutoCollect = 93,
    CommonAD_Fly_Boost = 94,
    CommonAD_Fly_Coin = 95,
    CommonAD_Fly_Profit = 96,
    CommonAD_Offline = 97,
    CommonAD_HeroSelect = 98,
    CommonAD_MissionSkip = 99,
    CommonAD_Multi = 100,
    CommonAD_UnlockNormal = 101,
    CommonAD_UnlockBlock = 102,
    CommonAD_UnlockRow = 103,
    CommonAD_Collect = 104,
    CommonAD_Gift = 105,
    CommonAD_FloorReset = 106,
    CommonAD_UpgradeLabs = 107,
    CommonAD_Spin = 108,
};

inline constexpr int32_t kCommonAdTypeFirst = 88;  // smallest placement value
inline constexpr int32_t kCommonAdTypeLast = 108;  // largest placement value

// Placement names, indexed by value - kCommonAdTypeFirst.
inline constexpr std::array<std::string_view, 21> kCommonAdTypeNames = {
    "CommonAD_Income",     "CommonAD_Size",         "CommonAD_Merge",
    "CommonAD_Runner",     "CommonAD_Fly_AddHero",  "CommonAD_Fly_AutoCollect",
    "CommonAD_Fly_Boost",  "CommonAD_Fly_Coin",     "CommonAD_Fly_Profit",
    "CommonAD_Offline",    "CommonAD_HeroSelect",   "CommonAD_MissionSkip",
    "CommonAD_Multi",      "CommonAD_UnlockNormal", "CommonAD_UnlockBlock",
    "CommonAD_UnlockRow",  "CommonAD_Collect",      "CommonAD_Gift",
    "CommonAD_FloorReset", "CommonAD_UpgradeLabs",  "CommonAD_Spin",
};

// The placement name of a value ("CommonAD_Offline"); empty for a value outside 88..108.
constexpr std::string_view CommonAdTypeName(CommonAdType type) {
    int32_t value = static_cast<int32_t>(type);
    if (value < kCommonAdTypeFirst || value > kCommonAdTypeLast) return {};
    return kCommonAdTypeNames[static_cast<size_t>(value - kCommonAdTypeFirst)];
}

// The value of a placement name; false (and `out` untouched) for an unknown name.
constexpr bool TryParseCommonAdType(std::string_view name, CommonAdType& out) {
    for (size_t i = 0; i < kCommonAdTypeNames.size(); ++i) {
        if (kCommonAdTypeNames[i] == name) {
            out = static_cast<CommonAdType>(kCommonAdTypeFirst + static_cast<int32_t>(i));
            return true;
        }
    }
    return false;
}

}  // namespace Tandem
