/*
 * Maps the built-in player's policies to their command-line names and back through one table, and
 * answers the yes-or-no questions by which a policy changes play.
 */
#include "battle/AutoPlayPolicy.h"

#include <array>
#include <iterator>
#include <utility>

namespace Pylon {
namespace {

// Both lookups and the name list read this table, so a new policy needs a row here and a larger
// array size.
constexpr std::array<std::pair<std::string_view, AutoPlayPolicy>, 4> kPolicies = {{
    {"default", AutoPlayPolicy::Default},
    {"videos", AutoPlayPolicy::AllVideos},
    {"no-videos", AutoPlayPolicy::NoVideos},
    {"upgrades", AutoPlayPolicy::UpgradesFirst},
}};

}  // namespace

const std::vector<std::string_view>& AutoPlayPolicyNames() {
    // Built on the first call and kept; the views point at string literals, so they stay valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        out.reserve(std::size(kPolicies));
        for (const auto& [name, policy] : kPolicies) out.push_back(name);
        return out;
    }();
    return names;
}

std::optional<AutoPlayPolicy> AutoPlayPolicyOf(std::string_view name) {
    // The match is exact, including case: "Videos" finds nothing.
    for (const auto& [known, policy] : kPolicies)
        if (known == name) return policy;
    return std::nullopt;
}

std::string_view NameOf(AutoPlayPolicy policy) {
    for (const auto& [name, known] : kPolicies)
        if (known == policy) return name;
    // Reached only by a value that has no row in the table.
    return "default";
}

bool WatchesEveryVideo(AutoPlayPolicy policy) {
    return policy == AutoPlayPolicy::AllVideos;
}
bool WatchesNoVideo(AutoPlayPolicy policy) {
    return policy == AutoPlayPolicy::NoVideos;
}
bool BuysEveryUpgrade(AutoPlayPolicy policy) {
    return policy == AutoPlayPolicy::UpgradesFirst;
}

}  // namespace Pylon
