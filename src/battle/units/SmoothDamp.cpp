/*
 * Moves a number, an angle or a vector towards a target like a critically damped spring. Each call
 * computes one step from the remaining distance and the caller's velocity, then writes the new
 * velocity back. The caller must therefore keep one velocity per smoothed value and pass it in
 * again every frame.
 */
#include "battle/units/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Pylon {
namespace {

// The decay of one step: a Taylor form of exp(−omega × dt), good for small steps.
float Decay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp::Float(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // A lower bound keeps the division below finite when the smoothing time is 0 or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float decay = Decay(omega, deltaTime);
    float maxChange = maxSpeed * smoothTime;
    // Limits the speed by shortening the distance the spring sees; target then moves to match, and
    // originalTo keeps the real goal for the overshoot test.
    float change = std::clamp(current - target, -maxChange, maxChange);
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((originalTo - current > 0.f) == (output > originalTo)) {  // overshot: stop there
        output = originalTo;
        velocity = deltaTime > 0.f ? (output - originalTo) / deltaTime : 0.f;
    }
    return output;
}

// From 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is 340, which becomes
// -20. Exactly half a turn comes out as 180 in both directions.
float SmoothDamp::DeltaAngle(float current, float target) {
    float d = target - current;
    // Within a turn either way the remainder is the difference itself, bit for bit.
    if (!(d > -360.f && d < 360.f)) d = std::fmod(d, 360.f);
    if (d < 0.f) d += 360.f;
    if (d > 180.f) d -= 360.f;
    return d;
}

float SmoothDamp::Angle(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The target is restated next to current, so the result can leave 0 to 360: from 350 towards
    // 10 it heads for 370.
    target = current + DeltaAngle(current, target);
    return Float(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Platform::Vector3 SmoothDamp::Vector(Platform::Vector3 current, Platform::Vector3 target,
                                     Platform::Vector3& velocity, float smoothTime, float maxSpeed,
                                     float deltaTime) {
    using Platform::Vector3;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float decay = Decay(omega, deltaTime);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrLen = change.SqrLength();
    // With kNoSpeedLimit the squared limit overflows to infinity, the test is false and the change
    // stays whole.
    if (sqrLen > maxChange * maxChange) change = change / std::sqrt(sqrLen) * maxChange;
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the goal as seen from the start, the
    // vector form of the sign test in Float.
    if (Vector3::Dot(originalTo - current, output - originalTo) > 0.f) {  // overshot
        output = originalTo;
        velocity = deltaTime > 0.f ? (output - originalTo) / deltaTime : Vector3::Zero();
    }
    return output;
}

}  // namespace Pylon
