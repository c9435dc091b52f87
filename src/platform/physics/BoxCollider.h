#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A box of `Size` along the object's axes; its x-z rectangle in the floor plane.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return mSize; }
    void SetSize(Vector3 size);

protected:
    ShapeDef Solid(Vector3 scale) const override;

private:
    Vector3 mSize{1.f, 1.f, 1.f};  // full edge lengths, local units
};

}  // namespace Platform
