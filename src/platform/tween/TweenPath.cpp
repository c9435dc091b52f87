/*
 * Turns a list of points into a curve that can be sampled by distance. Build walks the curve in
 * short chords and records the running length after each one; Evaluate looks a distance up in that
 * table and converts it to a segment and a local parameter for SegmentPoint. The table is a
 * leading 0 plus mResolution entries per segment, and both lookups depend on that layout.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace Platform {

void TweenPath::Build(const Vector3* points, size_t count, PathType type, int resolution) {
    mType = type;
    mResolution = std::clamp(resolution, 1, 100);
    mPoints.assign(points, points + count);
    mLengths.clear();
    mLengths.push_back(0.f);
    if (mPoints.size() < 2) return;
    Vector3 previous = mPoints.front();
    float total = 0.f;
    for (size_t segment = 0; segment + 1 < mPoints.size(); ++segment) {
        for (int i = 1; i <= mResolution; ++i) {
            Vector3 p =
                SegmentPoint(segment, static_cast<float>(i) / static_cast<float>(mResolution));
            total += Vector3::Distance(previous, p);
            mLengths.push_back(total);
            previous = p;
        }
    }
}

void TweenPath::Clear() {
    mPoints.clear();
    mLengths.clear();
}

Vector3 TweenPath::SegmentPoint(size_t segment, float u) const {
    const Vector3& p1 = mPoints[segment];
    const Vector3& p2 = mPoints[segment + 1];
    if (u <= 0.f) return p1;
    if (u >= 1.f) return p2;
    if (mType == PathType::Linear) return p1 + (p2 - p1) * u;
    // Past either end the missing neighbour is the reflection of the next point inwards.
    Vector3 p0 = segment > 0 ? mPoints[segment - 1] : p1 * 2.f - p2;
    Vector3 p3 = segment + 2 < mPoints.size() ? mPoints[segment + 2] : p2 * 2.f - p1;
    float u2 = u * u;
    float u3 = u2 * u;
    return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::Evaluate(float t) const {
    if (mPoints.empty()) return {};
    // Written as !(t > 0) so that a NaN also lands on the first point.
    if (mPoints.size() == 1 || !(t > 0.f)) return mPoints.front();
    if (t >= 1.f) return mPoints.back();
    float total = mLengths.back();
    if (total <= 0.f) return mPoints.front();
    float target = t * total;
    size_t samples = mLengths.size() - 1;
    // Finds the chord that contains the target distance. With resolution 10, k = 13 means segment
    // 1, sample 3, so u = (3 + f) / 10. The min keeps k + 1 inside the table when rounding makes
    // target equal to total.
    auto it = std::upper_bound(mLengths.begin(), mLengths.end(), target);
    size_t k = std::min(static_cast<size_t>(it - mLengths.begin()) - 1, samples - 1);
    float span = mLengths[k + 1] - mLengths[k];
    float f = span > 0.f ? (target - mLengths[k]) / span : 0.f;
    size_t res = static_cast<size_t>(mResolution);
    float u = (static_cast<float>(k % res) + f) / static_cast<float>(mResolution);
    return SegmentPoint(k / res, u);
}

float TweenPath::PointFraction(size_t index) const {
    if (index == 0 || mPoints.size() < 2) return 0.f;
    if (index >= mPoints.size()) return 1.f;
    float total = mLengths.back();
    if (total <= 0.f) return 0.f;
    // At resolution 10, point 2 is reached at entry 20.
    return mLengths[index * static_cast<size_t>(mResolution)] / total;
}

}  // namespace Platform
