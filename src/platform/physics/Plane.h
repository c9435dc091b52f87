#pragma once

#include "platform/Math.h"
#include "platform/physics/Ray.h"

namespace Platform {

// An infinite plane: the points p with n·p + d = 0 for the unit normal n and the distance d.
// p lies on the positive side when n·p + d > 0. Plane(up, -5) is the horizontal plane y = 5.
class Plane {
public:
    Plane() = default;  // the plane y = 0, normal up
    // The normal is normalised; `distance` is taken as given.
    Plane(Vector3 normal, float distance);
    // The plane through `point` with the given normal.
    Plane(Vector3 normal, Vector3 point);

    Vector3 Normal() const { return mNormal; }
    float Distance() const { return mDistance; }

    // Signed distance from the plane; positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const;
    // True when `point` lies strictly on the positive side.
    bool GetSide(Vector3 point) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const;

    // Distance along the ray at which it meets the plane. Returns true only for a meeting in
    // front of the origin (enter > 0). A ray parallel to the plane (or with a zero direction)
    // gives false with enter = 0; a plane behind the origin gives false with the negative
    // distance in enter.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 mNormal{0, 1, 0};  // unit length (zero only if built from a zero vector)
    float mDistance = 0.f;     // the d in n·p + d = 0
};

}  // namespace Platform
