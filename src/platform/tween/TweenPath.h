#pragma once

#include <cstddef>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/TweenTypes.h"

namespace Platform {

// A path through points, travelled at constant speed: Evaluate(0) is the first point,
// Evaluate(1) the last, and the points in between are reached in order. Arc length is
// measured on `resolution` samples per segment. Rebuilding keeps the buffers, so a pooled
// path does not allocate once it has grown to its largest size.
class TweenPath {
public:
    // `points` must hold at least one point; one point gives a path that stays there.
    void Build(const Vector3* points, size_t count, PathType type, int resolution);
    void Clear();

    Vector3 Evaluate(float t) const;
    Vector3 First() const { return mPoints.empty() ? Vector3{} : mPoints.front(); }
    Vector3 Last() const { return mPoints.empty() ? Vector3{} : mPoints.back(); }
    float Length() const { return mLengths.empty() ? 0.f : mLengths.back(); }
    size_t PointCount() const { return mPoints.size(); }
    // Fraction of the path's length at which point `index` is reached.
    float PointFraction(size_t index) const;

    // Point at parameter `u` in [0, 1] of segment `segment` (from point `segment` on).
    Vector3 SegmentPoint(size_t segment, float u) const;

private:
    std::vector<Vector3> mPoints;
    std::vector<float> mLengths;  // cumulative length at each sample; mLengths[0] = 0
    PathType mType = PathType::CatmullRom;
    int mResolution = 10;  // samples per segment
};

}  // namespace Platform
