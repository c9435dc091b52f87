#pragma once

#include "platform/Math.h"

namespace Platform {

// A half-line from `mOrigin` along `mDirection`. The direction is kept at unit length, so a
// distance along the ray is a distance in world units; a zero direction gives a ray that
// meets nothing.
struct Ray {
    Vector3 mOrigin;              // where the ray starts
    Vector3 mDirection{0, 0, 1};  // unit length, or zero

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : mOrigin(origin), mDirection(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return mOrigin + mDirection * distance; }
};

}  // namespace Platform
