/*
 * The side test, the projection and the ray test all build on one signed distance, which is a true
 * length only while the normal is unit.
 */
#include "platform/physics/Plane.h"

#include <cmath>

namespace Platform {

namespace {
// Below this |n·dir| a ray counts as parallel to the plane.
constexpr float kParallelEpsilon = 1e-6f;
}  // namespace

Plane::Plane(Vector3 normal, float distance) : mNormal(normal.Normalized()), mDistance(distance) {}

// mNormal is declared before mDistance, so it is already normalised when the dot product reads it.
Plane::Plane(Vector3 normal, Vector3 point)
    : mNormal(normal.Normalized()), mDistance(-Vector3::Dot(mNormal, point)) {}

float Plane::GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(mNormal, point) + mDistance;
}

bool Plane::GetSide(Vector3 point) const {
    return GetDistanceToPoint(point) > 0.f;
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
    return point - mNormal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.mDirection, mNormal);
    if (std::fabs(along) < kParallelEpsilon) {
        enter = 0.f;
        return false;
    }
    // For the plane y = 5, a ray from y = 8 straight down gives -3 / -1 = 3.
    enter = -GetDistanceToPoint(ray.mOrigin) / along;
    return enter > 0.f;
}

}  // namespace Platform
