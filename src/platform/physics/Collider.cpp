/*
 * Setters only store values and raise mChanged, leaving the world's shape to be brought up to date
 * at the next sync.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace Platform {

void Collider::SetCenter(Vector3 center) {
    if (!(std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z))) {
        Log::Error("Collider: centre of '{0}' is not finite; it stays", Name());
        return;
    }
    mCenter = center;
    mChanged = true;
}

void Collider::SetFriction(float friction) {
    mFriction = friction >= 0.f && std::isfinite(friction) ? friction : 0.f;
    mChanged = true;
}

void Collider::SetBounciness(float bounciness) {
    // Finite values clamp, so 1.5 gives 1, but infinity gives 0.
    mBounciness = std::isfinite(bounciness) ? Clamp01(bounciness) : 0.f;
    mChanged = true;
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Add(this);
}

void Collider::OnDisable() {
    // Unlike enabling, which waits for a sync, this takes the shape out immediately.
    PhysicsSystem::Get().Remove(this);
}

}  // namespace Platform
