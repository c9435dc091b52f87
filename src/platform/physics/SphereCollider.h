#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A ball of `Radius`; a circle in the floor plane. Scaled by the largest axis of the scale.
class SphereCollider : public Collider {
public:
    float Radius() const { return mRadius; }
    void SetRadius(float radius);

protected:
    ShapeDef Solid(Vector3 scale) const override;

private:
    float mRadius = 0.5f;  // local units; above 0
};

}  // namespace Platform
