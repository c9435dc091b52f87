#pragma once

namespace Tandem {

// The game's sound effects, played through SoundMgr on the events that deserve one: a merge,
// a new hero, coins flying to the counter, a boss beaten. SoundMgr keeps them quiet when the
// player has turned sound off.
class SoundCues {
public:
    SoundCues() = delete;

    static constexpr const char* kMerge = "merge";
    static constexpr const char* kSummon = "summon";
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kBoss = "boss";

    // Starts listening (again installing is harmless).
    static void Install();
    static void Uninstall();
};

}  // namespace Tandem
