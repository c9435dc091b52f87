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

    // Inline: components read the clock many times a frame.
    // Scaled; the fixed step inside a physics step.
    static float DeltaTime() { return sClock.inFixed ? kFixedStep : sClock.delta; }
    static float UnscaledDeltaTime() { return sClock.unscaledDelta; }  // real frame time
    // Scaled seconds since start.
    static float Now() { return sClock.inFixed ? sClock.fixedNow : sClock.now; }
    static float UnscaledNow() { return sClock.unscaledNow; }  // unscaled seconds since start
    // The same sum of frame times kept in double: a float falls seconds behind within an hour,
    // so reports of long runs (the stats rows) read this one.
    static double UnscaledSeconds() { return sClock.unscaledSeconds; }
    static float TimeScale() { return sClock.scale; }
    static void SetTimeScale(float scale);
    static int64_t FrameCount() { return sClock.frames; }
    static float FixedDeltaTime() { return kFixedStep; }

    // Application loop only.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inFixedStep) { sClock.inFixed = inFixedStep; }
    static void AdvanceFixed();  // advances the physics clock by one step
    static float FixedNow() { return sClock.fixedNow; }
    static void Reset();

private:
    struct Clock {
        float delta = 0, unscaledDelta = 0, now = 0, unscaledNow = 0, fixedNow = 0;
        float scale = 1;
        double unscaledSeconds = 0;
        int64_t frames = 0;
        bool inFixed = false;
    };
    static Clock sClock;  // constant-initialised: safe to read before main
};

}  // namespace Platform
