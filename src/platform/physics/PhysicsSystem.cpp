#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/Collision.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

namespace {

// Smallest sizes a shape is built with: a collider scaled to nothing (a scale tween starting at
// zero) is legal and must not count as bad data.
constexpr float kMinSize = 1e-3f;

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The object that stands for a collider in a contact: its rigidbody's, or its own.
GameObject& ObjectOf(Collider& collider) {
    Rigidbody* owner = collider.AttachedRigidbody();
    return owner ? owner->gameObject() : collider.gameObject();
}

void SendTo(GameObject& receiver, const Collision& collision) {
    if (!receiver.ActiveInHierarchy()) return;
    // The receivers are fixed before the first call (a callback may add or remove components).
    // An object's few components fit on the stack, so a contact allocates nothing.
    constexpr size_t kOnStack = 16;
    const auto& components = receiver.Components();
    const size_t count = components.size();
    Handle<Component> onStack[kOnStack];
    std::vector<Handle<Component>> onHeap;
    Handle<Component>* targets = onStack;
    // Sixteen components still fit on the stack; with seventeen the whole list goes to the heap.
    if (count > kOnStack) {
        onHeap.resize(count);
        targets = onHeap.data();
    }
    for (size_t i = 0; i < count; ++i) targets[i] = components[i].get();
    // The object's own component list is not read again from here on, and a handle whose component
    // has gone is skipped.
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = targets[i].Get()) c->OnCollisionEnter(collision);
    }
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
    static PhysicsSystem system;
    return system;
}

void PhysicsSystem::InstallHook() {
    Application::Get().AddPhysicsHook([] { PhysicsSystem::Get().FixedStep(); });
}

PhysicsSystem::PhysicsSystem() : mWorld(std::make_unique<PhysicsWorld>()) {}

void PhysicsSystem::FixedStep() {
    SyncTransforms();
    mWorld->Step(Time::FixedDeltaTime());
    // Done before the contacts are delivered, so callbacks read the stepped positions from the
    // transforms.
    WriteBack();
    mWorld->DeliverContacts([this](const ContactEvent& e) { Deliver(e); });
}

// Shapes and bodies leave the world only through this system: a collider's own detaching, or a
// rigidbody going (which moves the bodies epoch). While the epoch stays, the shape built at the
// last sync is still there on the same body, and the owner found then is still the nearest one
// unless it left play or the parent chain changed, which the transform's version tells.
inline bool PhysicsSystem::InSync(Collider& collider) const {
    if (collider.mSyncedBodies != mBodiesEpoch && !KeepsOwnBody(collider)) return false;
    if (collider.mChanged) return false;
    if (collider.gameObject().Layer() != collider.mBuiltLayer) return false;
    if (collider.mSyncedOwner && !collider.mSyncedOwner->IsActiveAndEnabled()) return false;
    const Transform& t = collider.gameObject().transform();
    // On its rigidbody's own object the shape depends on the scale alone, however the body
    // moves; anywhere else on the transform's pose.
    return collider.mOnOwnerObject ? t.LossyScale() == collider.mBuiltScale
                                   : t.Version() == collider.mSyncedVersion;
}

// Units come and go all through a fight. A collider on its rigidbody's own object keeps that
// rigidbody whatever happens elsewhere, as long as it is still the object's first one (the only
// one the owner search looks at there) and in play on the body the shape was built on.
bool PhysicsSystem::KeepsOwnBody(Collider& collider) const {
    if (!collider.mOnOwnerObject || collider.mSyncedBodies == 0) return false;
    Rigidbody* owner = collider.mOwner.Get();
    if (!owner || owner->mBody != collider.mOwnerBody || !owner->IsActiveAndEnabled() ||
        collider.gameObject().GetComponent<Rigidbody>() != owner) {
        return false;
    }
    collider.mSyncedBodies = mBodiesEpoch;
    collider.mSyncedOwner = owner;
    return true;
}

void PhysicsSystem::SyncTransforms() {
    // Most bodies were moved by the last step alone, and most colliders were left as they were.
    for (Rigidbody* body : mRigidbodies) {
        if (body->gameObject().transform().Version() != body->mSyncedVersion) SyncBody(*body);
    }
    for (Collider* collider : mColliders) {
        if (!InSync(*collider)) SyncCollider(*collider);
    }
}

void PhysicsSystem::Add(Rigidbody* body) {
    // A repeated Add must not create a second world body, as the first one's id would be
    // overwritten and its body left behind.
    if (std::find(mRigidbodies.begin(), mRigidbodies.end(), body) != mRigidbodies.end()) return;
    mRigidbodies.push_back(body);
    Transform& t = body->transform();
    BodyDef def;
    def.mType = body->mIsKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    def.mPosition = t.Position();
    def.mRotation = t.Rotation();
    def.mMass = body->mMass;
    def.mLinearDamping = body->mDrag;
    def.mUserData = body;
    body->mBody = mWorld->CreateBody(def);
    // Body and transform agree at this moment; recording that keeps the next sync from placing the
    // body again.
    body->mSyncedPosition = def.mPosition;
    body->mSyncedRotation = def.mRotation;
    body->mSyncedVersion = t.Version();
    // The new rigidbody may be nearer to some collider than the owner it has cached, so the cached
    // owners have to expire.
    BodiesChanged();
}

void PhysicsSystem::Remove(Rigidbody* body) {
    auto it = std::find(mRigidbodies.begin(), mRigidbodies.end(), body);
    if (it == mRigidbodies.end()) return;
    mRigidbodies.erase(it);
    // Its colliders' shapes go with it; they find a new home at the next sync.
    mWorld->DestroyBody(body->mBody);
    // Cleared at once, even when the world puts the destruction off until a delivery ends, so that
    // OwnerOf() passes this rigidbody over from now on.
    body->mBody = {};
    BodiesChanged();
}

void PhysicsSystem::Add(Collider* collider) {
    if (std::find(mColliders.begin(), mColliders.end(), collider) != mColliders.end()) return;
    // No shape is made here. The next SyncCollider() finds no valid one, looks for the owner and
    // builds the shape on the right body.
    mColliders.push_back(collider);
    collider->mChanged = true;
}

void PhysicsSystem::Remove(Collider* collider) {
    auto it = std::find(mColliders.begin(), mColliders.end(), collider);
    if (it == mColliders.end()) return;
    mColliders.erase(it);
    Detach(*collider);
}

void PhysicsSystem::SyncBody(Rigidbody& body) {
    Transform& t = body.transform();
    body.mSyncedVersion = t.Version();
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    if (position != body.mSyncedPosition) mWorld->SetPosition(body.mBody, position);
    if (!(rotation == body.mSyncedRotation)) mWorld->SetRotation(body.mBody, rotation);
    body.mSyncedPosition = position;
    body.mSyncedRotation = rotation;
}

// Climbs from the collider's own object to the root and takes the first usable rigidbody. A
// disabled one does not end the search: with one disabled on the object and one enabled on its
// grandparent, the grandparent's is the owner.
Rigidbody* PhysicsSystem::OwnerOf(const Collider& collider) {
    for (Transform* t = &collider.transform(); t; t = t->Parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body && !body->mBody.IsNull() && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

Rigidbody* PhysicsSystem::CachedOwnerOf(Collider& collider) const {
    const uint64_t hierarchy = Transform::HierarchyEpoch();
    Rigidbody* found = collider.mFoundOwner.Get();
    // An owner on the collider's own object is the first one the walk meets, whatever the
    // hierarchy above does (objects are reparented somewhere in most frames).
    const bool onOwnObject = found && &found->gameObject() == &collider.gameObject();
    if ((collider.mOwnerHierarchy == hierarchy || onOwnObject) &&
        collider.mOwnerBodies == mBodiesEpoch) {
        Rigidbody* owner = found;
        if (!collider.mHasFoundOwner) return nullptr;
        // Still in the world and in play (a deactivation may be on its way to OnDisable).
        if (owner && !owner->mBody.IsNull() && owner->IsActiveAndEnabled()) return owner;
    }
    Rigidbody* owner = OwnerOf(collider);
    collider.mFoundOwner = owner;
    collider.mHasFoundOwner = owner != nullptr;
    collider.mOwnerHierarchy = hierarchy;
    collider.mOwnerBodies = mBodiesEpoch;
    return owner;
}

ShapeDef PhysicsSystem::ShapeFor(const Collider& collider, Rigidbody* owner,
                                 Vector3& offset) const {
    Transform& t = collider.transform();
    Vector3 scale = t.LossyScale();
    ShapeDef def = collider.Solid(scale);
    // A zero scale gives a radius of 0, which becomes 0.001 here; passed on as 0, it would make
    // the world log an error and use its default of 0.5. A box may stay flat in y, so only its x
    // and z get the minimum.
    def.mRadius = std::max(def.mRadius, kMinSize);
    def.mHeight = std::max(def.mHeight, kMinSize);
    def.mSize = {std::max(def.mSize.x, kMinSize), std::max(def.mSize.y, 0.f),
                 std::max(def.mSize.z, kMinSize)};
    def.mFriction = collider.mFriction;
    def.mRestitution = collider.mBounciness;
    def.mLayer = collider.gameObject().Layer();
    def.mUserData = const_cast<Collider*>(&collider);
    Vector3 local = Vector3::Scale(collider.mCenter, scale);
    if (owner && &owner->gameObject() != &collider.gameObject()) {
        // A collider below its rigidbody: its centre in the rigidbody's frame.
        Transform& ot = owner->transform();
        Vector3 world = t.TransformPoint(collider.mCenter);
        // Only position and rotation are undone, as a body has no scale. With the rigidbody at
        // (10, 0, 0) and yawed 90 degrees (+z onto +x), a centre at (12, 0, 0) becomes (0, 0, 2).
        offset = ot.Rotation().Inverse() * (world - ot.Position());
    } else {
        // The body shares this object's position and rotation, so only the scale has to be
        // applied: centre (0, 1, 0) under a scale of 2 gives (0, 2, 0).
        offset = local;
    }
    def.mCenter = offset;
    return def;
}

void PhysicsSystem::Detach(Collider& collider) {
    // On a rigidbody only the shape is destroyed, as the body is not the collider's; a static
    // collider's shape goes with its own body below. The world ignores null and outdated ids, so
    // this also works on a collider that was never attached.
    if (collider.mOwner.Get() || !collider.mOwnerBody.IsNull()) {
        mWorld->DestroyShape(collider.mShape);
    }
    mWorld->DestroyBody(collider.mStaticBody);
    collider.mShape = {};
    collider.mStaticBody = {};
    collider.mOwner.Reset();
    collider.mOwnerBody = {};
}

void PhysicsSystem::SyncCollider(Collider& collider) {
    Rigidbody* owner = CachedOwnerOf(collider);
    bool attached =
        mWorld->IsValid(collider.mShape) && collider.mOwner.Get() == owner &&
        (owner ? owner->mBody == collider.mOwnerBody : mWorld->IsValid(collider.mStaticBody));
    if (attached && !collider.mChanged &&
        collider.gameObject().Layer() == mWorld->GetShapeLayer(collider.mShape)) {
        Transform& t = collider.transform();
        // On its rigidbody's own object the shape depends on the scale alone, however the
        // body moves; anywhere else on the transform's pose, which its version tells.
        const bool onOwner = owner && &owner->gameObject() == &collider.gameObject();
        if (onOwner ? t.LossyScale() == collider.mBuiltScale
                    : t.Version() == collider.mSyncedVersion) {
            collider.mSyncedBodies = mBodiesEpoch;  // the owner and the shape were checked
            collider.mBuiltLayer = collider.gameObject().Layer();
            collider.mSyncedOwner = owner;
            collider.mOnOwnerObject = onOwner;
            return;
        }
    }
    Vector3 offset;
    ShapeDef def = ShapeFor(collider, owner, offset);
    Transform& t = collider.transform();
    if (!attached) {
        Detach(collider);
        BodyId body;
        if (owner) {
            body = owner->mBody;
            collider.mOwner = owner;
            collider.mOwnerBody = body;
        } else {
            BodyDef bd;
            bd.mType = BodyType::Static;
            bd.mPosition = t.Position();
            bd.mRotation = t.Rotation();
            bd.mUserData = &collider;
            body = collider.mStaticBody = mWorld->CreateBody(bd);
            collider.mSyncedPosition = bd.mPosition;
            collider.mSyncedRotation = bd.mRotation;
        }
        collider.mShape = mWorld->CreateShape(body, def);
        if (mShapeOwners.size() <= collider.mShape.mIndex) {
            mShapeOwners.resize(collider.mShape.mIndex + 1);
        }
        mShapeOwners[collider.mShape.mIndex] = &collider;
    } else {
        ShapeDef built = mWorld->GetShapeDef(collider.mShape);
        bool same = !collider.mChanged && built.mLayer == def.mLayer &&
                    collider.mBuiltScale == t.LossyScale() && collider.mBuiltOffset == offset;
        if (!same) mWorld->UpdateShape(collider.mShape, def);
        if (!owner) {
            Vector3 position = t.Position();
            Quaternion rotation = t.Rotation();
            if (position != collider.mSyncedPosition) {
                mWorld->SetPosition(collider.mStaticBody, position);
            }
            if (!(rotation == collider.mSyncedRotation)) {
                mWorld->SetRotation(collider.mStaticBody, rotation);
            }
            collider.mSyncedPosition = position;
            collider.mSyncedRotation = rotation;
        }
    }
    collider.mChanged = false;
    collider.mBuiltScale = t.LossyScale();
    collider.mBuiltOffset = offset;
    collider.mSyncedVersion = t.Version();
    const bool built = mWorld->IsValid(collider.mShape);
    collider.mSyncedBodies = built ? mBodiesEpoch : 0;
    collider.mBuiltLayer = mWorld->GetShapeLayer(collider.mShape);
    collider.mSyncedOwner = owner;
    collider.mOnOwnerObject = owner && &owner->gameObject() == &collider.gameObject();
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody* body : mRigidbodies) {
        Vector3 p = mWorld->GetPosition(body->mBody);
        // An exact comparison: a body the step did not move leaves its transform, and so the
        // transform's version, untouched.
        if (p.x == body->mSyncedPosition.x && p.z == body->mSyncedPosition.z) continue;
        Transform& t = body->transform();
        // The simulation runs in the floor plane, so the height comes from the last sync: with a
        // synced y of 1.5, a body stepped to x 3, z 4 gives (3, 1.5, 4).
        t.SetPosition({p.x, body->mSyncedPosition.y, p.z});
        // What the transform reads back is what the next sync compares with.
        body->mSyncedPosition = t.Position();
        body->mSyncedVersion = t.Version();
    }
}

Collider* PhysicsSystem::ColliderOf(ShapeId shape) const {
    if (shape.IsNull() || shape.mIndex >= mShapeOwners.size()) return nullptr;
    // A shape taken away during a delivery stays valid, and its slot unused, until the
    // delivery ends; so the owner entry of a valid shape is always its collider.
    if (!mWorld->IsValid(shape)) return nullptr;
    Collider* owner = mShapeOwners[shape.mIndex].Get();
    // Its collider may have let go of it meanwhile (detached, or attached anew elsewhere), but
    // never holds another shape of the same slot: that would be a table out of step.
    PYLON_ASSERT(owner == nullptr || owner->mShape == shape || owner->mShape.IsNull() ||
                     owner->mShape.mIndex != shape.mIndex,
                 "physics shape slot table out of step with the world");
    return owner;
}

void PhysicsSystem::Deliver(const ContactEvent& event) {
    Handle<Collider> a = ColliderOf(event.mShapeA);
    Handle<Collider> b = ColliderOf(event.mShapeB);
    if (!a || !b) return;
    // Each side gets the normal that points towards itself. With A at x = 0, B at x = 2 and an
    // event normal of (1, 0, 0), A receives (-1, 0, 0) and B receives (1, 0, 0).
    Collision forA{&ObjectOf(*b), b.Get(), event.mPoint, event.NormalFrom(event.mBodyB)};
    Collision forB{&ObjectOf(*a), a.Get(), event.mPoint, event.NormalFrom(event.mBodyA)};
    // A callback may take either object out of play; the handles tell.
    auto send = [](const Handle<Collider>& self, const Collision& collision) {
        Collider* c = self.Get();
        if (!c) return;
        GameObject& own = c->gameObject();
        // Looked up before the first callback, so one that detaches the collider does not change
        // which objects are told.
        GameObject& bodyObject = ObjectOf(*c);
        SendTo(own, collision);
        // A collider on its rigidbody's own object would otherwise report the same contact twice.
        if (&bodyObject != &own && self.Get()) SendTo(bodyObject, collision);
    };
    send(a, forA);
    send(b, forB);
}

bool PhysicsSystem::ToHit(const ShapeHit& shapeHit, RaycastHit& hit) const {
    Collider* collider = ColliderOf(shapeHit.mShape);
    if (!collider) return false;
    hit.collider = collider;
    hit.point = shapeHit.mPoint;
    hit.normal = shapeHit.mNormal;
    hit.distance = shapeHit.mDistance;
    return true;
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                            uint32_t layerMask) {
    SyncTransforms();
    ShapeHit shapeHit;
    // The caller's hit is written only on success; after a miss it keeps its old contents.
    return mWorld->Raycast(ray, shapeHit, maxDistance, layerMask) && ToHit(shapeHit, hit);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance,
                                                  uint32_t layerMask) {
    SyncTransforms();
    std::vector<RaycastHit> hits;
    // The world returns the hits nearest first and that order is kept; a shape without a collider
    // is left out.
    for (const ShapeHit& shapeHit : mWorld->RaycastAll(ray, maxDistance, layerMask)) {
        RaycastHit hit;
        if (ToHit(shapeHit, hit)) hits.push_back(hit);
    }
    return hits;
}

void PhysicsSystem::Reset() {
    // Old ids must not outlive the old world: slots in a new one start again at generation 1, so a
    // kept id of slot 0, generation 1 would name the first body created there.
    for (Rigidbody* body : mRigidbodies) body->mBody = {};
    for (Collider* collider : mColliders) {
        collider->mShape = {};
        collider->mStaticBody = {};
        collider->mOwner.Reset();
        collider->mOwnerBody = {};
    }
    // The components stay enabled but unregistered; when they are disabled later, Remove() does
    // not find them and returns.
    mRigidbodies.clear();
    mColliders.clear();
    mShapeOwners.clear();
    mWorld = std::make_unique<PhysicsWorld>();
    // The epoch counts on instead of starting over, so an owner cached before the reset cannot
    // pass as current.
    BodiesChanged();
}

}  // namespace Platform
