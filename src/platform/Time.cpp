/*
 * Advances one shared clock: BeginFrame moves the frame times and AdvanceFixed the physics time.
 */
#include "platform/Time.h"

#include <algorithm>

namespace Platform {

Time::Clock Time::sClock;

void Time::SetTimeScale(float scale) {
    sClock.scale = std::max(0.f, scale);
}

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = sClock;
    c.unscaledDelta = std::max(0.f, unscaledDelta);
    // Scaled before capping: 0.2 s at scale 2 gives 0.4, cut to 1/3.
    c.delta = std::min(c.unscaledDelta * c.scale, kMaxDelta);
    c.now += c.delta;
    c.unscaledNow += c.unscaledDelta;
    c.unscaledSeconds += c.unscaledDelta;
    ++c.frames;
}

void Time::AdvanceFixed() {
    sClock.fixedNow += kFixedStep;
}

void Time::Reset() {
    sClock = Clock{};
}

}  // namespace Platform
