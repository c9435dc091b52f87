#pragma once

#include <cstdint>

namespace Platform {

// The game clock. The application loop advances it once per frame; physics steps see the
// fixed step as their delta. Scaled frame time is capped at 1/3 s so a stall never makes
// timers jump more than that.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxDelta = 1.f / 3.f;

    static float DeltaTime();          // scaled; the fixed step inside a physics step
    static float UnscaledDeltaTime();  // real frame time
    static float Now();                // scaled seconds since start
    static float UnscaledNow();        // unscaled seconds since start
    // The same sum of frame times kept in double: a float falls seconds behind within an hour,
    // so reports of long runs (the stats rows) read this one.
    static double UnscaledSeconds();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static float FixedDeltaTime() { return kFixedStep; }

    // Application loop only.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inFixedStep);
    static void AdvanceFixed();  // advances the physics clock by one step
    static float FixedNow();
    static void Reset();
};

}  // namespace Platform
