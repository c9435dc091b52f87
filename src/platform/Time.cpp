#include "platform/Time.h"

#include <algorithm>

namespace Platform {
namespace {

struct Clock {
    float delta = 0, unscaledDelta = 0, now = 0, unscaledNow = 0, fixedNow = 0;
    float scale = 1;
    double unscaledSeconds = 0;
    int64_t frames = 0;
    bool inFixed = false;
};

Clock& C() {
    static Clock clock;
    return clock;
}

}  // namespace

float Time::DeltaTime() {
    return C().inFixed ? kFixedStep : C().delta;
}
float Time::UnscaledDeltaTime() {
    return C().unscaledDelta;
}
float Time::Now() {
    return C().inFixed ? C().fixedNow : C().now;
}
float Time::UnscaledNow() {
    return C().unscaledNow;
}
double Time::UnscaledSeconds() {
    return C().unscaledSeconds;
}
float Time::TimeScale() {
    return C().scale;
}
void Time::SetTimeScale(float scale) {
    C().scale = std::max(0.f, scale);
}
int64_t Time::FrameCount() {
    return C().frames;
}

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = C();
    c.unscaledDelta = std::max(0.f, unscaledDelta);
    c.delta = std::min(c.unscaledDelta * c.scale, kMaxDelta);
    c.now += c.delta;
    c.unscaledNow += c.unscaledDelta;
    c.unscaledSeconds += c.unscaledDelta;
    ++c.frames;
}

void Time::SetInFixedStep(bool inFixedStep) {
    C().inFixed = inFixedStep;
}
void Time::AdvanceFixed() {
    C().fixedNow += kFixedStep;
}
float Time::FixedNow() {
    return C().fixedNow;
}
void Time::Reset() {
    C() = Clock{};
}

}  // namespace Platform
