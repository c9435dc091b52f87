/*
 * Refuses sizes that are not finite and above 0, keeping the previous ones, and scales the
 * accepted local sizes into the cylinder the physics system builds.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace Platform {

void CylinderCollider::SetRadius(float radius) {
    if (!(radius > 0.f && std::isfinite(radius))) {
        Log::Error("CylinderCollider: radius {0} of '{1}' is not above 0; it stays {2}", radius,
                   Name(), mRadius);
        return;
    }
    mRadius = radius;
    MarkChanged();
}

void CylinderCollider::SetHeight(float height) {
    if (!(height > 0.f && std::isfinite(height))) {
        Log::Error("CylinderCollider: height {0} of '{1}' is not above 0; it stays {2}", height,
                   Name(), mHeight);
        return;
    }
    mHeight = height;
    MarkChanged();
}

ShapeDef CylinderCollider::Solid(Vector3 scale) const {
    ShapeDef def;
    def.mKind = ShapeKind::Cylinder;
    // Magnitudes keep a mirrored object's sizes positive: under scale (-2, 3, 1) a radius of 0.5
    // gives 0.5 * 2 = 1 and a height of 2 gives 6.
    def.mRadius = mRadius * std::max(std::fabs(scale.x), std::fabs(scale.z));
    def.mHeight = mHeight * std::fabs(scale.y);
    return def;
}

}  // namespace Platform
