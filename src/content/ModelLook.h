#pragma once

#include "platform/Math.h"

namespace Platform {
class GameObject;
}

namespace Pylon {

// The simple solids the content is drawn with.
enum class ModelShape { Box, Sphere, Capsule, Cylinder, Plane };

// How a content object looks: a solid of a size and colour on a child "Model".
struct ModelLook {
    ModelShape mShape = ModelShape::Box;      // the mesh
    Platform::Vector3 mSize{1, 1, 1};         // local scale of the model
    Platform::Color mColor;                   // material colour
    Platform::Vector3 mOffset;                // model position under its object

    // Adds the child "Model" with this look under `owner` and returns it.
    Platform::GameObject* Attach(Platform::GameObject& owner) const;
};

}  // namespace Pylon
