#pragma once

#include <cstdint>

namespace Tandem {

// Runs before the first scene loads: seeds the one random generator, so that every launch
// starts from the same generator state.
class Init {
public:
    static constexpr uint32_t kDefaultSeed = 2199032;

    static void OnBeforeSceneLoadRuntimeMethod();
    // The seed used by the next start-up (the command line's --seed replaces the default).
    static void SetSeed(uint32_t seed) { sSeed = seed; }
    static uint32_t Seed() { return sSeed; }

private:
    static inline uint32_t sSeed = kDefaultSeed;
};

}  // namespace Tandem
