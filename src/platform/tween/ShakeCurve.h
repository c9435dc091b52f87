#pragma once

#include <vector>

#include "platform/Math.h"

namespace Platform {

// The offsets of a shake: a zig-zag of random waypoints, one every 1/vibrato seconds, each
// pointing roughly away from the last (within `randomness` degrees of straight back), and
// ending on zero so that the shaken value returns to its start. With `fadeOut` the
// waypoints shrink linearly to nothing. The waypoints are drawn from Platform::Random when
// the curve is built, so a seed repeats the same shake.
class ShakeCurve {
public:
    void Build(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
    void Clear() { mWaypoints.clear(); }

    // Offset at progress `t` in [0, 1]: zero at both ends, straight lines in between.
    Vector3 Evaluate(float t) const;
    const std::vector<Vector3>& Waypoints() const { return mWaypoints; }

private:
    static Vector3 RandomDirection();
    static Vector3 Deflect(Vector3 direction, float maxDegrees);

    std::vector<Vector3> mWaypoints;  // offsets reached at t = (i + 1) / size; the last is zero
};

}  // namespace Platform
