#pragma once

#include "platform/Math.h"
#include "platform/physics/Ray.h"

namespace Platform {

// Where a ray enters a solid: the distance along the ray and the outward surface normal there.
struct RayEntry {
    float mDistance = 0.f;  // >= 0, in world units along the unit ray direction
    Vector3 mNormal;        // unit, pointing out of the solid
};

// Ray tests against the 3D solids that stand for colliders in picking. Each test reports only
// where the ray enters the solid in front of its origin: a ray that starts inside a solid
// does not hit it, as engines do for picking rays.
class RayGeometry {
public:
    static bool Sphere(const Ray& ray, Vector3 center, float radius, RayEntry& out);
    // A cylinder standing upright (axis along world y), `height` from bottom to top cap.
    static bool VerticalCylinder(const Ray& ray, Vector3 center, float radius, float height,
                                 RayEntry& out);
    // A box with the given half edge lengths along the axes of `rotation`.
    static bool Box(const Ray& ray, Vector3 center, Quaternion rotation, Vector3 halfExtents,
                    RayEntry& out);
};

}  // namespace Platform
