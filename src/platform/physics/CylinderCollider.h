#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// An upright cylinder (along world up) of `Radius` and `Height`; a circle in the floor plane.
// The radius scales with the larger of the x and z scales, the height with the y scale.
class CylinderCollider : public Collider {
public:
    float Radius() const { return mRadius; }
    void SetRadius(float radius);
    float Height() const { return mHeight; }
    void SetHeight(float height);

protected:
    ShapeDef Solid(Vector3 scale) const override;

private:
    float mRadius = 0.5f;  // local units; above 0
    float mHeight = 2.f;   // local units, bottom to top; above 0
};

}  // namespace Platform
