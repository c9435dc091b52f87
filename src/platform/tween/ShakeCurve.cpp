/*
 * Draws a zig-zag of random offsets once and then samples it by progress. All the randomness is
 * spent in building, so evaluation is a plain lookup that gives the same offset for the same
 * progress until the next build.
 */
#include "platform/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace Platform {

void ShakeCurve::Build(float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    mWaypoints.clear();
    // At least two waypoints: one swing and the closing zero. A 0.5 s shake at vibrato 10 gets 5,
    // with the four swings faded by 1, 0.75, 0.5 and 0.25.
    int count = std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * duration));
    randomness = std::clamp(randomness, 0.f, 180.f);
    Vector3 direction = RandomDirection();
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) direction = Deflect(-direction, randomness);
        float fade = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.f;
        mWaypoints.push_back(Vector3::Scale(direction, strength) * fade);
    }
    mWaypoints.push_back(Vector3::Zero());
}

Vector3 ShakeCurve::Evaluate(float t) const {
    // The negated test also sends NaN to zero.
    if (mWaypoints.empty() || !(t > 0.f) || t >= 1.f) return Vector3::Zero();
    // With 5 waypoints, t = 0.5 gives 2.5: index 2, halfway from waypoint 1 to waypoint 2.
    float scaled = t * static_cast<float>(mWaypoints.size());
    size_t index = std::min(static_cast<size_t>(scaled), mWaypoints.size() - 1);
    float f = scaled - static_cast<float>(index);
    Vector3 from = index == 0 ? Vector3::Zero() : mWaypoints[index - 1];
    return Vector3::Lerp(from, mWaypoints[index], f);
}

Vector3 ShakeCurve::RandomDirection() {
    for (int attempt = 0; attempt < 16; ++attempt) {
        Vector3 v = Random::InsideUnitSphere();
        if (v.SqrLength() > 1e-4f) return v.Normalized();
    }
    return Vector3::Up();
}

// `direction` turned by a random angle of at most `maxDegrees` about a random axis square to it.
Vector3 ShakeCurve::Deflect(Vector3 direction, float maxDegrees) {
    float angle = Random::Range(-maxDegrees, maxDegrees);
    Vector3 axis = Vector3::Cross(direction, RandomDirection());
    // A tiny cross product means the random vector was almost parallel to `direction`, so fixed
    // axes stand in; no direction is parallel to both.
    if (axis.SqrLength() < 1e-8f) axis = Vector3::Cross(direction, Vector3::Right());
    if (axis.SqrLength() < 1e-8f) axis = Vector3::Cross(direction, Vector3::Up());
    return (Quaternion::AngleAxis(angle, axis) * direction).Normalized();
}

}  // namespace Platform
