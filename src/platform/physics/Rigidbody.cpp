/*
 * Mass, drag and the kinematic flag are kept in fields here and passed on to the physics world
 * under mBody, while velocity is read from and written to the world directly. Enabling and
 * disabling register and unregister the component with PhysicsSystem.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace Platform {

void Rigidbody::SetMass(float mass) {
    // The negated test also rejects NaN, for which mass > 0 is false.
    if (!(mass > 0.f && std::isfinite(mass))) {
        Log::Error("Rigidbody: mass {0} of '{1}' is not above 0; it stays {2}", mass, Name(),
                   mMass);
        return;
    }
    // The field holds the mass even when mBody is stale or null and the world ignores the call.
    mMass = mass;
    PhysicsSystem::Get().World().SetMass(mBody, mass);
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.f && std::isfinite(drag))) {
        Log::Error("Rigidbody: drag {0} of '{1}' is below 0; using 0", drag, Name());
        // Unlike a bad mass, a bad drag replaces the previous value.
        drag = 0.f;
    }
    mDrag = drag;
    PhysicsSystem::Get().World().SetLinearDamping(mBody, drag);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    mIsKinematic = kinematic;
    PhysicsSystem::Get().World().SetBodyType(mBody,
                                             kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

Vector3 Rigidbody::Velocity() const {
    return PhysicsSystem::Get().World().GetVelocity(mBody);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Without a valid body the velocity is dropped, since no field keeps it.
    PhysicsSystem::Get().World().SetVelocity(mBody, velocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    PhysicsSystem::Get().World().AddForce(mBody, force, mode);
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Get().Add(this);
}

void Rigidbody::OnDisable() {
    PhysicsSystem::Get().Remove(this);
}

// The first rigidbody of an object decides which body the colliders join, so its going away
// counts even when it was never enabled.
void Rigidbody::OnDestroy() {
    PhysicsSystem::Get().BodiesChanged();
}

}  // namespace Platform
