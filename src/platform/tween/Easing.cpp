/*
 * Maps tween progress between 0 and 1 onto an eased value. Evaluate settles both ends itself and
 * passes only values strictly between them to Interior, which picks the formula. Many curves
 * derive from one in-shape f: the out curve is 1 - f(1 - t), and the in-out curve joins two
 * half-size copies at t = 0.5. Back and elastic curves leave the 0 to 1 range on the way, so
 * callers cannot rely on a bounded result.
 */
#include "platform/tween/Easing.h"

#include <cmath>

namespace Platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;

// Expects n of at least 1; t = 0.5 with n = 3 gives 0.125.
float InPower(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

float OutPower(float t, int n) {
    return 1.f - InPower(1.f - t, n);
}

float InOutPower(float t, int n) {
    // Both halves meet at 0.5. For t = 0.75 and n = 2 the second gives 1 - 0.5 * 0.25 = 0.875.
    return t < 0.5f ? 0.5f * InPower(2.f * t, n) : 1.f - 0.5f * InPower(2.f - 2.f * t, n);
}

float InElastic(float t, float period) {
    // A quarter-period shift puts the sine at -1 when t is 1, so the curve arrives at exactly its
    // full height.
    float s = period / 4.f;
    float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * kPi / period);
}

float OutElastic(float t, float period) {
    float s = period / 4.f;
    // Starts at 0, where the shifted sine is -1. The decaying swing is still about 0.0005 at t =
    // 1, so the exact end comes from Evaluate.
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
}

float InOutElastic(float t) {
    if (t < 0.5f) return 0.5f * InElastic(2.f * t, kElasticPeriodInOut);
    return 0.5f + 0.5f * OutElastic(2.f * t - 1.f, kElasticPeriodInOut);
}

float InBack(float t, float s) {
    // Negative while t is below s / (s + 1), which is about 0.63 for kBack; this is the pull
    // backwards before the move.
    return t * t * ((s + 1.f) * t - s);
}

float InOutBack(float t) {
    if (t < 0.5f) return 0.5f * InBack(2.f * t, kBackInOut);
    return 1.f - 0.5f * InBack(2.f - 2.f * t, kBackInOut);
}

float Interior(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return 0.5f * (1.f - std::cos(kPi * t));
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Tends to 2^-10, about 0.001, near the start rather than 0; Evaluate supplies the
            // exact 0.
            return std::pow(2.f, 10.f * (t - 1.f));
        case Ease::OutExpo:
            return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f)
                            : 1.f - 0.5f * std::pow(2.f, 10.f - 20.f * t);
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        // Two quarter circles of half size that meet at 0.5; t = 0.75 gives 0.5 * (1 +
        // sqrt(0.75)), about 0.933.
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t))
                            : 0.5f * (1.f + std::sqrt(1.f - (2.f * t - 2.f) * (2.f * t - 2.f)));
        case Ease::InBack:
            return InBack(t, kBack);
        case Ease::OutBack:
            return 1.f - InBack(1.f - t, kBack);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return 1.f - Easing::OutBounce(1.f - t);
        case Ease::OutBounce:
            return Easing::OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.f - Easing::OutBounce(1.f - 2.f * t))
                            : 0.5f + 0.5f * Easing::OutBounce(2.f * t - 1.f);
    }
    return t;  // a value outside the enumeration plays linear
}

}  // namespace

float Easing::OutBounce(float t) {
    // Equal to d squared, so the first parabola reaches exactly 1 at t = 1 / d. The later arcs
    // have the same curvature, each centred on its own interval and raised so that it touches 1
    // where it meets its neighbour.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return k * t * t;
    if (t < 2.f / d) {
        // Shifts t to the arc's lowest point. For t = 0.5 the offset is about -0.045, giving
        // 0.015625 + 0.75 = 0.765625.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float Easing::Evaluate(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (!(t > 0.f)) return 0.f;  // also NaN
    if (t >= 1.f) return 1.f;
    return Interior(ease, t);
}

const char* Easing::Name(Ease ease) {
    // Indexed by the numeric value of Ease, so the names must stay in the enumeration's order.
    static const char* const kNames[kCount] = {
        "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
        "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
        "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
        "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
        "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
        "InOutBounce"};
    int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : "?";
}

}  // namespace Platform
