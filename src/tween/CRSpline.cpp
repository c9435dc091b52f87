/*
 * Builds padded control points from a path and evaluates the curve through them. The constructor
 * adds a point at each end so that every path segment has the four neighbours Interp needs;
 * PathLength measures a temporary spline by sampling Interp.
 */
#include "tween/CRSpline.h"

#include <algorithm>
#include <cmath>

namespace Tandem {

using Platform::Vector3;

CRSpline::CRSpline(const std::vector<Vector3>& path) {
    if (path.size() < 2) return;
    const size_t n = path.size();
    pts.reserve(n + 2);
    pts.push_back(path[0] + (path[0] - path[1]));
    pts.insert(pts.end(), path.begin(), path.end());
    pts.push_back(path[n - 1] + (path[n - 1] - path[n - 2]));
    // A closed loop continues smoothly through its joint.
    if ((path[0] - path[n - 1]).SqrLength() < 1e-10f) {
        // For a path A, B, C, A the added ends become C and B, the joint's real neighbours.
        pts.front() = path[n - 2];
        pts.back() = path[1];
    }
}

Vector3 CRSpline::Interp(float t) const {
    if (Empty()) return pts.empty() ? Vector3{} : pts[pts.size() / 2];
    t = std::clamp(t, 0.f, 1.f);
    const int numSections = static_cast<int>(pts.size()) - 3;
    // Four path points give three sections: t = 0.5 lands in section 1 with u = 0.5. At t = 1
    // floor gives 3, and the min keeps section + 3 inside pts, with u = 1.
    int section = std::min(static_cast<int>(std::floor(t * static_cast<float>(numSections))),
                           numSections - 1);
    float u = t * static_cast<float>(numSections) - static_cast<float>(section);
    const Vector3& a = pts[static_cast<size_t>(section)];
    const Vector3& b = pts[static_cast<size_t>(section) + 1];
    const Vector3& c = pts[static_cast<size_t>(section) + 2];
    const Vector3& d = pts[static_cast<size_t>(section) + 3];
    // u = 0 gives b and u = 1 gives c, so neighbouring sections meet at the path points.
    return ((-a + b * 3.f - c * 3.f + d) * (u * u * u) +
            (a * 2.f - b * 5.f + c * 4.f - d) * (u * u) + (-a + c) * u + b * 2.f) *
           .5f;
}

float CRSpline::PathLength(const std::vector<Vector3>& path) {
    if (path.size() < 2) return 0;
    CRSpline spline(path);
    const int steps = static_cast<int>(path.size()) * 20;
    float length = 0;
    Vector3 prev = spline.Interp(0);
    for (int i = 1; i <= steps; ++i) {
        Vector3 cur = spline.Interp(static_cast<float>(i) / static_cast<float>(steps));
        length += Vector3::Distance(prev, cur);
        prev = cur;
    }
    return length;
}

}  // namespace Tandem
