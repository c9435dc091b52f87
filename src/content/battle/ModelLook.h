#pragma once

#include "platform/Math.h"
#include "platform/render/MeshBuilder.h"

namespace Platform {
class GameObject;
}

namespace Pylon {

// How a content object looks: a solid of a size and colour on a child "Model".
struct ModelLook {
    Platform::MeshShape mShape = Platform::MeshShape::Box;  // the mesh
    Platform::Vector3 mSize{1, 1, 1};                       // local scale of the model
    Platform::Color mColor;                                 // material colour
    Platform::Vector3 mOffset;                              // model position under its object

    // Adds the child "Model" with this look under `owner` and returns it.
    Platform::GameObject* Attach(Platform::GameObject& owner) const;
};

}  // namespace Pylon
