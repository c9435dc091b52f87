/*
 * Checks the ball's local radius and turns it into a scaled shape on request.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace Platform {

void SphereCollider::SetRadius(float radius) {
    if (!(radius > 0.f && std::isfinite(radius))) {
        Log::Error("SphereCollider: radius {0} of '{1}' is not above 0; it stays {2}", radius,
                   Name(), mRadius);
        return;
    }
    mRadius = radius;
    MarkChanged();
}

ShapeDef SphereCollider::Solid(Vector3 scale) const {
    ShapeDef def;
    def.mKind = ShapeKind::Sphere;
    // Absolute values let a mirrored axis count by its size: radius 0.5 under scale (1, -3, 2)
    // becomes 1.5.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    def.mRadius = mRadius * s;
    return def;
}

}  // namespace Platform
