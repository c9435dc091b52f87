#pragma once

#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {

class Collider;

// A scene ray cast result, as seen by game code. Like Collision, it names the collider by a
// handle, so a hit kept past the collider's destruction reads as absent.
struct RaycastHit {
    Handle<Collider> collider;  // the collider met
    Vector3 point;              // where the ray enters it, world space
    Vector3 normal;             // unit, outward from the collider there
    float distance = 0.f;       // from the ray origin, world units
};

}  // namespace Platform
