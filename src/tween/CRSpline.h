#pragma once

#include <vector>

#include "platform/Math.h"

namespace Tandem {

// A uniform Catmull-Rom spline through path points. The control points are the path points
// with one mirrored point added at each end; a closed path (first point = last point) takes
// the added points from the other end, so the loop is smooth.
class CRSpline {
public:
    CRSpline() = default;
    explicit CRSpline(const std::vector<Platform::Vector3>& pathPoints);

    // The point at t in 0..1 along the spline (t is clamped).
    Platform::Vector3 Interp(float t) const;
    bool Empty() const { return pts.size() < 4; }

    // Path length sampled at (points x 20) steps of t.
    static float PathLength(const std::vector<Platform::Vector3>& pathPoints);

    std::vector<Platform::Vector3> pts;  // control points: path points plus the two added ends
};

}  // namespace Tandem
