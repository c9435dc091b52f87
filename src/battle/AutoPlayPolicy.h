#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Pylon {

// How the built-in player (AutoPlayer) spends its choices, so that balance runs can compare
// kinds of players. Each differs from the default in a few decisions only:
// - Default: summons for coins, buys one upgrade per visit, spins the wheel every few fights;
// - AllVideos: watches every video offered: the end window's dial, a summon when coins are
//   short, a spin each visit;
// - NoVideos: never watches a video (no spins);
// - UpgradesFirst: buys every affordable upgrade level before it summons.
enum class AutoPlayPolicy { Default, AllVideos, NoVideos, UpgradesFirst };

// The command-line names: "default", "videos", "no-videos", "upgrades".
const std::vector<std::string_view>& AutoPlayPolicyNames();
std::optional<AutoPlayPolicy> AutoPlayPolicyOf(std::string_view name);
std::string_view NameOf(AutoPlayPolicy policy);

// The decisions the policy changes.
bool WatchesEveryVideo(AutoPlayPolicy policy);
bool WatchesNoVideo(AutoPlayPolicy policy);
bool BuysEveryUpgrade(AutoPlayPolicy policy);

}  // namespace Pylon
