#pragma once

#include <cstdint>

namespace Pylon {

// The random numbers of the effects (burst directions, damage-number drift). Kept apart from the
// game's generator on purpose: drawing from that one would change the fights a seed gives.
class FxRandom {
public:
    FxRandom() = delete;
    // A value in [0, 1).
    static float Next01() {
        static std::uint32_t state = 0x9E3779B9u;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) * (1.f / 16777216.f);
    }
    // A value in [lo, hi).
    static float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
};

}  // namespace Pylon
