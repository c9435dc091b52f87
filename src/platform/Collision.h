#pragma once

#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {

class GameObject;
class Component;

// One collision-enter report, as seen from the object receiving it. Transient: valid only
// during the callback.
struct Collision {
    Handle<GameObject> gameObject;  // the other object
    Handle<Component> collider;     // the other object's collider
    Vector3 point;                  // first contact point, world space
    Vector3 normal;                 // contact normal, pointing from the other object to this one
};

}  // namespace Platform
