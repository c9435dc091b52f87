#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

// A physics body for its object. Dynamic bodies are moved by the physics step, which writes
// their (x, z) back to the transform after each step (the height stays the transform's);
// kinematic bodies follow their transform and push dynamic ones. Moving the transform of
// either kind places the body there at the next step. The colliders on this object and on
// its children (down to the next rigidbody) are the body's shapes. Rotation is the game's:
// the body never turns by itself.
class Rigidbody final : public Component {
public:
    float Mass() const { return mMass; }
    void SetMass(float mass);  // above 0
    // Linear drag: the velocity shrinks by 1 / (1 + step * drag) each step.
    float Drag() const { return mDrag; }
    void SetDrag(float drag);
    bool IsKinematic() const { return mIsKinematic; }
    void SetIsKinematic(bool kinematic);

    // Velocity in the floor plane (y is always 0); zero while the body is not simulated.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // The body in the physics world; null while the component is disabled or inactive.
    BodyId Body() const { return mBody; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    float mMass = 1.f;          // kilograms; above 0
    float mDrag = 0.f;          // see Drag()
    bool mIsKinematic = false;  // kinematic or dynamic
    BodyId mBody;               // the world's body while simulated
    Vector3 mSyncedPosition;    // transform pose when body and transform last agreed
    Quaternion mSyncedRotation;
    uint64_t mSyncedVersion = 0;  // the transform's version then
};

}  // namespace Platform
