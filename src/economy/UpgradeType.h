#pragma once

#include <cstdint>
#include <string_view>

#include "tables/RefBase.h"

namespace Tandem {

// How an upgrade item is paid for, and where it applies.
enum class UpgradeType : int32_t {
    Common = 0,  // coins; belongs to one factory
    Epic = 1,    // diamonds; global
};

// The names the upgrade table writes (matched ignoring case).
inline constexpr EnumName<UpgradeType> kUpgradeTypeNames[] = {
    {"Common", UpgradeType::Common},
    {"Epic", UpgradeType::Epic},
};

// The value's name ("Common"); empty for a value that is not defined.
constexpr std::string_view UpgradeTypeName(UpgradeType type) {
    for (const EnumName<UpgradeType>& entry : kUpgradeTypeNames) {
        if (entry.value == type) return entry.name;
    }
    return {};
}

}  // namespace Tandem
