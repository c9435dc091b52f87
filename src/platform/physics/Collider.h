#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

// A solid that takes part in contacts and ray casts, on its object's layer. It becomes a shape
// of the nearest enabled Rigidbody on its object or above it; without one it is a static
// collider of its own. Sizes are in the object's local units and follow its scale. Changes
// (sizes, layer, parent, scale) reach the world at the next physics step or ray cast.
class Collider : public Component {
public:
    // Offset of the solid's centre from the object's origin, in local units.
    Vector3 Center() const { return mCenter; }
    void SetCenter(Vector3 center);
    float Friction() const { return mFriction; }
    void SetFriction(float friction);
    float Bounciness() const { return mBounciness; }
    void SetBounciness(float bounciness);

    // The rigidbody this collider belongs to at the last sync; null for a static collider.
    Rigidbody* AttachedRigidbody() const { return mOwner.Get(); }
    ShapeId Shape() const { return mShape; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The solid with this collider's sizes scaled by `scale` (the object's lossy scale),
    // centred at the origin. Kind and sizes only; the rest is filled in by the physics system.
    virtual ShapeDef Solid(Vector3 scale) const = 0;
    // Subclasses call this when a size changes.
    void MarkChanged() { mChanged = true; }

private:
    friend class PhysicsSystem;
    Vector3 mCenter;           // local offset of the solid
    float mFriction = 0.6f;    // against other colliders
    float mBounciness = 0.f;   // 0 (none) to 1
    bool mChanged = true;      // sizes changed since the shape was built
    ShapeId mShape;            // the world's shape while attached
    BodyId mStaticBody;        // own body when there is no rigidbody
    Handle<Rigidbody> mOwner;  // the rigidbody the shape is on
    BodyId mOwnerBody;         // that rigidbody's body when the shape was built
    Vector3 mBuiltScale;       // lossy scale the shape was built with
    Vector3 mBuiltOffset;      // centre relative to the owner, when attached to one
    Vector3 mSyncedPosition;   // own static body: transform pose last pushed
    Quaternion mSyncedRotation;
    uint64_t mSyncedVersion = 0;    // the transform's version at the last sync
    Handle<Rigidbody> mFoundOwner;  // the owner found at mOwnerHierarchy and mOwnerBodies
    bool mHasFoundOwner = false;    // mFoundOwner was set (it may have gone since)
    uint64_t mOwnerHierarchy = 0;   // Transform::HierarchyEpoch() when it was looked up
    uint64_t mOwnerBodies = 0;      // the physics system's bodies epoch then
    // The last sync left a shape in the world: at the bodies epoch `mSyncedBodies` (0: none),
    // on layer `mBuiltLayer` (as the world keeps it), on `mSyncedOwner`'s body (null: static),
    // on that rigidbody's own object or not. The owner lives while the epoch stays (a rigidbody
    // going away moves it).
    uint64_t mSyncedBodies = 0;
    int mBuiltLayer = 0;
    Rigidbody* mSyncedOwner = nullptr;
    bool mOnOwnerObject = false;
};

}  // namespace Platform
