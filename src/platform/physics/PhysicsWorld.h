#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Ray.h"

class b2World;
class b2Fixture;

namespace Platform {

// The physics of the floor plane, on Box2D. A 3D point (x, y, z) is the plane point (x, z);
// there is no gravity in the plane. Bodies keep their height (y) and full rotation for the 3D
// parts: two shapes touch only if they overlap in the plane and their height ranges overlap,
// and ray casts test the 3D solids of the shapes.
//
// Contacts: each step collects the pairs of shapes that began to touch during it. They are
// handed out after the step (Contacts(), DeliverContacts()); nothing outside the world runs
// inside Box2D's step.
//
// Ids: every body and shape is named by an id with a generation. Calls with a stale or null id
// do nothing, and getters then return defaults. Main thread only.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Bodies. A bad value in the definition (mass not above 0, a position that is not finite)
    // is logged and replaced by the default.
    BodyId CreateBody(const BodyDef& def);
    // Destroys the body with its shapes. During DeliverContacts() the destruction is deferred
    // to the end of the delivery; until then the body stays valid.
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const;
    int BodyCount() const;

    void SetPosition(BodyId id, Vector3 position);  // places the body; no sweep
    Vector3 GetPosition(BodyId id) const;
    void SetRotation(BodyId id, Quaternion rotation);
    Quaternion GetRotation(BodyId id) const;
    void SetVelocity(BodyId id, Vector3 velocity);  // y is ignored
    Vector3 GetVelocity(BodyId id) const;           // y is 0
    // Dynamic bodies only; see ForceMode. y is ignored.
    void AddForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
    void SetLinearDamping(BodyId id, float damping);
    float GetLinearDamping(BodyId id) const;
    void SetMass(BodyId id, float mass);  // above 0; applies while the body is dynamic
    float GetMass(BodyId id) const;
    void SetBodyType(BodyId id, BodyType type);
    BodyType GetBodyType(BodyId id) const;
    void SetBodyUserData(BodyId id, void* userData);
    void* GetBodyUserData(BodyId id) const;

    // Shapes. A bad size is logged and replaced by the default; a layer outside 0..31 by 0.
    ShapeId CreateShape(BodyId body, const ShapeDef& def);
    void DestroyShape(ShapeId id);  // deferred like DestroyBody during a delivery
    bool IsValid(ShapeId id) const;
    BodyId GetShapeBody(ShapeId id) const;
    void SetShapeLayer(ShapeId id, int layer);
    int GetShapeLayer(ShapeId id) const;
    void* GetShapeUserData(ShapeId id) const;
    ShapeDef GetShapeDef(ShapeId id) const;  // as created or last updated
    // Changes a shape in place: centre, sizes, friction, bounciness, layer and user data.
    // Contacts it has go on (no new begin-contact). The kind cannot change: a different kind
    // is an error and changes nothing.
    void UpdateShape(ShapeId id, const ShapeDef& def);

    // Whether shapes on layers a and b collide (both ways). All pairs collide by default.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    // One simulation step of `dt` seconds (the game's fixed step). Clears the contacts of the
    // previous step and collects those that begin in this one.
    void Step(float dt);

    // The begin-contacts of the last step, in the order Box2D found them. Transient: valid
    // until the next Step(); an event may name a body destroyed since (check IsValid).
    const std::vector<ContactEvent>& Contacts() const;
    // Calls `fn` for every begin-contact of the last step whose bodies are still valid.
    // Bodies and shapes destroyed by `fn` go at the end of the delivery, so later events of
    // the same step still reach them.
    void DeliverContacts(const std::function<void(const ContactEvent&)>& fn);

    // Ray casts against the 3D solids of the shapes whose layer is in `layerMask`, up to
    // `maxDistance` along the ray. A shape that contains the ray origin is not hit.
    bool Raycast(const Ray& ray, ShapeHit& hit, float maxDistance = kInfinity,
                 uint32_t layerMask = kAllLayers) const;
    // Every hit, nearest first.
    std::vector<ShapeHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     uint32_t layerMask = kAllLayers) const;

    // For benchmarks that hold the world against bare Box2D on the same bodies: the Box2D
    // world below, a probe called just before each Box2D step (none by default), and what the
    // contact rule knows of a fixture beyond Box2D (its shape's layer and height range).
    struct FixtureFacts {
        int mLayer = 0;
        float mLow = 0.f;   // lowest y the shape covers
        float mHigh = 0.f;  // highest y
    };
    b2World& Box2DWorld();
    void SetStepProbe(std::function<void(b2World&)> probe);
    FixtureFacts DescribeFixture(const b2Fixture& fixture) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace Platform
