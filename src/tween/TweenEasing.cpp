/*
 * Turns a progress value from 0 to 1 into a value on the way from a start to an end, along curves
 * of different shape. The curves share one signature, so TweenEasing::Get can hand one out as a
 * plain function pointer to be called with each new progress value. They are pure functions with
 * no shared state. Only Spring clamps its progress; the others use it as given. Punch and Clerp
 * are not handed out by Get and have to be called by name.
 */
#include "tween/TweenEasing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tandem {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InQuad(float s, float e, float v) {
    return (e - s) * v * v + s;
}
float OutQuad(float s, float e, float v) {
    return -(e - s) * v * (v - 2) + s;
}
float InOutQuad(float s, float e, float v) {
    float c = e - s;
    // Doubling the progress to 0..2 splits the curve at its middle: the first half speeds up to c
    // / 2 and the second slows down from there. Progress 0.75 becomes 1.5, then 0.5 after v--, and
    // gives 0.875 of c. The InOut curves of higher powers are split the same way.
    v /= .5f;
    if (v < 1) return c / 2 * v * v + s;
    v--;
    return -c / 2 * (v * (v - 2) - 1) + s;
}
float InCubic(float s, float e, float v) {
    return (e - s) * v * v * v + s;
}
float OutCubic(float s, float e, float v) {
    v--;
    return (e - s) * (v * v * v + 1) + s;
}
float InOutCubic(float s, float e, float v) {
    float c = e - s;
    v /= .5f;
    if (v < 1) return c / 2 * v * v * v + s;
    v -= 2;
    return c / 2 * (v * v * v + 2) + s;
}
float InQuart(float s, float e, float v) {
    return (e - s) * v * v * v * v + s;
}
float OutQuart(float s, float e, float v) {
    v--;
    return -(e - s) * (v * v * v * v - 1) + s;
}
float InOutQuart(float s, float e, float v) {
    float c = e - s;
    v /= .5f;
    if (v < 1) return c / 2 * v * v * v * v + s;
    v -= 2;
    return -c / 2 * (v * v * v * v - 2) + s;
}
float InQuint(float s, float e, float v) {
    return (e - s) * v * v * v * v * v + s;
}
float OutQuint(float s, float e, float v) {
    v--;
    return (e - s) * (v * v * v * v * v + 1) + s;
}
float InOutQuint(float s, float e, float v) {
    float c = e - s;
    v /= .5f;
    if (v < 1) return c / 2 * v * v * v * v * v + s;
    v -= 2;
    return c / 2 * (v * v * v * v * v + 2) + s;
}
float InSine(float s, float e, float v) {
    float c = e - s;
    return -c * std::cos(v / 1 * (kPi / 2)) + c + s;
}
float OutSine(float s, float e, float v) {
    return (e - s) * std::sin(v / 1 * (kPi / 2)) + s;
}
float InOutSine(float s, float e, float v) {
    return -(e - s) / 2 * (std::cos(kPi * v / 1) - 1) + s;
}
// At progress 0 the power is 2^-10, so the curve starts at s + c / 1024 and not exactly at s,
// while it is exact at 1. OutExpo mirrors this at its end.
float InExpo(float s, float e, float v) {
    return (e - s) * std::pow(2.f, 10 * (v / 1 - 1)) + s;
}
float OutExpo(float s, float e, float v) {
    return (e - s) * (-std::pow(2.f, -10 * v / 1) + 1) + s;
}
float InOutExpo(float s, float e, float v) {
    float c = e - s;
    v /= .5f;
    if (v < 1) return c / 2 * std::pow(2.f, 10 * (v - 1)) + s;
    v--;
    return c / 2 * (-std::pow(2.f, -10 * v) + 2) + s;
}
// Progress above 1 would put a negative number under the root and yield NaN.
float InCirc(float s, float e, float v) {
    return -(e - s) * (std::sqrt(1 - v * v) - 1) + s;
}
float OutCirc(float s, float e, float v) {
    v--;
    return (e - s) * std::sqrt(1 - v * v) + s;
}
float InOutCirc(float s, float e, float v) {
    float c = e - s;
    v /= .5f;
    if (v < 1) return -c / 2 * (std::sqrt(1 - v * v) - 1) + s;
    v -= 2;
    return c / 2 * (std::sqrt(1 - v * v) + 1) + s;
}
// Four parabolas, each handing over to the next at the end value. 7.5625 is 2.75 squared, so at v
// = 1 / 2.75 the first one reaches exactly c. The added .75, .9375 and .984375 are the low points
// of the rebounds.
float OutBounce(float s, float e, float v) {
    float c = e - s;
    if (v < 1 / 2.75f) return c * (7.5625f * v * v) + s;
    if (v < 2 / 2.75f) {
        v -= 1.5f / 2.75f;
        return c * (7.5625f * v * v + .75f) + s;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return c * (7.5625f * v * v + .9375f) + s;
    }
    v -= 2.625f / 2.75f;
    return c * (7.5625f * v * v + .984375f) + s;
}
// Runs OutBounce backwards and upside down. Passing 0 and c as its range keeps s from being added
// twice.
float InBounce(float s, float e, float v) {
    float c = e - s;
    return c - OutBounce(0, c, 1 - v) + s;
}
float InOutBounce(float s, float e, float v) {
    float c = e - s;
    if (v < .5f) return InBounce(0, c, v * 2) * .5f + s;
    return OutBounce(0, c, v * 2 - 1) * .5f + c * .5f + s;
}
// Dips below the start before rising: at 0.5 the factor is 0.25 * (2.70158 * 0.5 - 1.70158), about
// -0.088 of c. Users of the Back curves must accept values outside start..end.
float InBack(float s, float e, float v) {
    float c = e - s;
    const float k = 1.70158f;
    return c * v * v * ((k + 1) * v - k) + s;
}
float OutBack(float s, float e, float v) {
    float c = e - s;
    const float k = 1.70158f;
    v = v - 1;
    return c * (v * v * ((k + 1) * v + k) + 1) + s;
}
float InOutBack(float s, float e, float v) {
    float c = e - s;
    float k = 1.70158f * 1.525f;
    v /= .5f;
    if (v < 1) return c / 2 * (v * v * ((k + 1) * v - k)) + s;
    v -= 2;
    return c / 2 * (v * v * ((k + 1) * v + k) + 2) + s;
}
// Elastic curves: period 0.3 of the unit duration, amplitude the full change.
constexpr float kPeriod = 0.3f;
// A quarter period of shift puts the sine at -1 when v is 0 in the formulas below, which is what
// makes InElastic arrive at s + c and OutElastic leave from s.
constexpr float kShift = kPeriod / 4;  // 0.075
float InElastic(float s, float e, float v) {
    float c = e - s;
    // Without this early return the formula would be off from s by about c / 2048.
    if (v == 0) return s;
    if (v == 1) return s + c;
    v -= 1;
    return -(c * std::pow(2.f, 10 * v) * std::sin((v - kShift) * (2 * kPi) / kPeriod)) + s;
}
float OutElastic(float s, float e, float v) {
    float c = e - s;
    if (v == 0) return s;
    if (v == 1) return s + c;
    return c * std::pow(2.f, -10 * v) * std::sin((v - kShift) * (2 * kPi) / kPeriod) + c + s;
}
float InOutElastic(float s, float e, float v) {
    float c = e - s;
    if (v == 0) return s;
    v /= .5f;
    // v was doubled above, so 2 means progress 1.
    if (v == 2) return s + c;
    if (v < 1) {
        v -= 1;
        return -.5f * (c * std::pow(2.f, 10 * v) * std::sin((v - kShift) * (2 * kPi) / kPeriod)) +
               s;
    }
    v -= 1;
    return c * std::pow(2.f, -10 * v) * std::sin((v - kShift) * (2 * kPi) / kPeriod) * .5f + c + s;
}

}  // namespace

float TweenEasing::Linear(float start, float end, float value) {
    return start + (end - start) * value;
}

float TweenEasing::Spring(float start, float end, float value) {
    // The clamp protects the power below, where a negative 1 - v with the exponent 2.2 would give
    // NaN.
    float v = std::clamp(value, 0.f, 1.f);
    v = (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.f - v, 2.2f) + v) *
        (1.f + (1.2f * (1.f - v)));
    return start + (end - start) * v;
}

float TweenEasing::Punch(float amplitude, float value) {
    // At 1 the formula would still give about 0.0008 of the amplitude, so the end is set to 0
    // outright.
    if (value == 0 || value == 1) return 0;
    const float period = 1 * 0.3f;
    return amplitude * std::pow(2.f, -10 * value) * std::sin(value * (2 * kPi) / period);
}

float TweenEasing::Clerp(float start, float end, float value) {
    // From 350 to 10 the difference is -340, so the result is 350 + 20 * value and ends at 370;
    // the reverse trip ends at -10. Both inputs have to lie in 0..360, but the result may not.
    const float min = 0, max = 360, half = std::abs((max - min) / 2);
    if (end - start < -half) return start + ((max - start) + end) * value;
    if (end - start > half) return start - ((max - end) + start) * value;
    return start + (end - start) * value;
}

TweenEasing::Function TweenEasing::Get(EaseType type) {
    switch (type) {
        case EaseType::easeInQuad:
            return InQuad;
        case EaseType::easeOutQuad:
            return OutQuad;
        case EaseType::easeInOutQuad:
            return InOutQuad;
        case EaseType::easeInCubic:
            return InCubic;
        case EaseType::easeOutCubic:
            return OutCubic;
        case EaseType::easeInOutCubic:
            return InOutCubic;
        case EaseType::easeInQuart:
            return InQuart;
        case EaseType::easeOutQuart:
            return OutQuart;
        case EaseType::easeInOutQuart:
            return InOutQuart;
        case EaseType::easeInQuint:
            return InQuint;
        case EaseType::easeOutQuint:
            return OutQuint;
        case EaseType::easeInOutQuint:
            return InOutQuint;
        case EaseType::easeInSine:
            return InSine;
        case EaseType::easeOutSine:
            return OutSine;
        case EaseType::easeInOutSine:
            return InOutSine;
        case EaseType::easeInExpo:
            return InExpo;
        case EaseType::easeOutExpo:
            return OutExpo;
        case EaseType::easeInOutExpo:
            return InOutExpo;
        case EaseType::easeInCirc:
            return InCirc;
        case EaseType::easeOutCirc:
            return OutCirc;
        case EaseType::easeInOutCirc:
            return InOutCirc;
        case EaseType::linear:
            return Linear;
        case EaseType::spring:
            return Spring;
        case EaseType::easeInBounce:
            return InBounce;
        case EaseType::easeOutBounce:
            return OutBounce;
        case EaseType::easeInOutBounce:
            return InOutBounce;
        case EaseType::easeInBack:
            return InBack;
        case EaseType::easeOutBack:
            return OutBack;
        case EaseType::easeInOutBack:
            return InOutBack;
        case EaseType::easeInElastic:
            return InElastic;
        case EaseType::easeOutElastic:
            return OutElastic;
        case EaseType::easeInOutElastic:
            return InOutElastic;
        // Callers must test for null before calling through the pointer. Punch takes an amplitude
        // in place of start and end, so it does not fit Function.
        case EaseType::punch:
            return nullptr;
    }
    return nullptr;
}

}  // namespace Tandem
