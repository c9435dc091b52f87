#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace Platform {

// The one random generator of the game (xorshift128, seeded through splitmix). Our own
// algorithm and range mapping, so that a seed gives the same numbers on every machine.
class Random {
public:
    static void InitState(uint32_t seed);
    // Back to the state the process starts with (tests).
    static void Reset();
    static uint32_t NextU32();
    // Integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Float in [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static Vector3 InsideUnitSphere();
};

}  // namespace Platform
