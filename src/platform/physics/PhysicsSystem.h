#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Collider;
class Rigidbody;

// Joins the scene to the physics world. Each fixed step (the application's physics hook, run
// after the components' FixedUpdate):
//   1. SyncTransforms(): colliders are attached to their rigidbody (or made static), their
//      sizes, layers and scale brought up to date, and every body whose transform was moved
//      is placed there;
//   2. one world step of the fixed step length;
//   3. the (x, z) of every dynamic and kinematic body is written back to its transform;
//   4. every begin-contact of the step is delivered as OnCollisionEnter to the components of
//      both objects, each seeing the other object, the other collider, the first contact point
//      and the normal pointing from the other object towards itself.
// A contact reaches the components of the collider's object and, when the rigidbody sits on
// another object, of the rigidbody's object too; disabled components receive it as well, as
// engines do, so that a behaviour can wake itself on a hit. Objects destroyed in a callback
// still receive the rest of that step's contacts (destruction waits for the end of the frame).
// Main thread only.
class PhysicsSystem {
public:
    static PhysicsSystem& Get();
    // Registers FixedStep() as the application's physics-step hook (once per application).
    static void InstallHook();

    PhysicsWorld& World() { return *mWorld; }

    void FixedStep();
    void SyncTransforms();

    // Ray casts against the colliders on the layers of `layerMask` (syncs first, so colliders
    // created or moved since the last step are seen).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = PhysicsWorld::kInfinity,
                 uint32_t layerMask = kAllLayers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = PhysicsWorld::kInfinity,
                                       uint32_t layerMask = kAllLayers);

    int RigidbodyCount() const { return static_cast<int>(mRigidbodies.size()); }
    int ColliderCount() const { return static_cast<int>(mColliders.size()); }

    // A fresh world with no bodies (tests). Components still registered are let go.
    void Reset();

private:
    friend class Rigidbody;
    friend class Collider;
    PhysicsSystem();

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    // Some rigidbody came, went or changed places: the colliders look for their owner again.
    void BodiesChanged() { ++mBodiesEpoch; }
    void Add(Collider* collider);
    void Remove(Collider* collider);

    // Places the body where its transform is; for a transform moved since they last agreed.
    void SyncBody(Rigidbody& body);
    // Builds, moves or re-attaches the collider's shape; for a collider not InSync().
    void SyncCollider(Collider& collider);
    // Nothing the collider's shape depends on changed since its last sync.
    bool InSync(Collider& collider) const;
    // After some rigidbody came or went: the collider's owner is still the one it was synced
    // with, which it then keeps for the new bodies epoch.
    bool KeepsOwnBody(Collider& collider) const;
    void Detach(Collider& collider);
    ShapeDef ShapeFor(const Collider& collider, Rigidbody* owner, Vector3& offset) const;
    static Rigidbody* OwnerOf(const Collider& collider);
    // OwnerOf(), looked up again only when a parent or a rigidbody changed since the last time.
    Rigidbody* CachedOwnerOf(Collider& collider) const;
    void WriteBack();
    void Deliver(const ContactEvent& event);
    bool ToHit(const ShapeHit& shapeHit, RaycastHit& hit) const;
    Collider* ColliderOf(ShapeId shape) const;

    std::unique_ptr<PhysicsWorld> mWorld;
    std::vector<Rigidbody*> mRigidbodies;        // enabled, in enabling order
    std::vector<Collider*> mColliders;           // enabled, in enabling order
    std::vector<Handle<Collider>> mShapeOwners;  // by shape slot: the collider of the shape
    uint64_t mBodiesEpoch = 1;                   // see BodiesChanged()
};

}  // namespace Platform
