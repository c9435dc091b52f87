#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace Platform {

// Ids of the physics world's bodies and shapes. An id carries the generation of its slot, so an
// id kept past the destruction of its body reads as invalid instead of naming a newcomer.
// A default id is null and never valid.
struct BodyId {
    uint32_t mIndex = 0;       // slot in the world's body table
    uint32_t mGeneration = 0;  // 0 only for the null id
    constexpr bool IsNull() const { return mGeneration == 0; }
    constexpr bool operator==(const BodyId&) const = default;
};

struct ShapeId {
    uint32_t mIndex = 0;       // slot in the world's shape table
    uint32_t mGeneration = 0;  // 0 only for the null id
    constexpr bool IsNull() const { return mGeneration == 0; }
    constexpr bool operator==(const ShapeId&) const = default;
};

// Static bodies never move; kinematic bodies move only by their velocity or by being placed and
// push dynamic bodies without being pushed; dynamic bodies are moved by the solver. Contacts
// exist only where at least one of the two bodies is dynamic.
enum class BodyType { Static, Kinematic, Dynamic };

// How AddForce reads its vector (as engines do): a force and an acceleration act over the next
// step; an impulse and a velocity change act at once. Acceleration and velocity change ignore
// the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Number of collision layers; layer masks are 32-bit sets of layers.
constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// A body to create. Starts from defaults: a dynamic body of mass 1 at the origin, at rest.
// The plane sees (x, z) of the position and the yaw of the rotation; y and the rest of the
// rotation are kept for the 3D tests (contact heights, picking).
struct BodyDef {
    BodyType mType = BodyType::Dynamic;  // see BodyType
    Vector3 mPosition;                   // world position of the body origin
    Quaternion mRotation;                // world rotation; shapes turn with it
    Vector3 mVelocity;                   // world units per second; y is ignored
    float mMass = 1.f;                   // dynamic bodies; must be above 0
    float mLinearDamping = 0.f;          // drag: v *= 1 / (1 + step * damping) per step
    bool mBullet = false;                // continuous collision against other moving bodies
    void* mUserData = nullptr;           // the owner's back pointer; never dereferenced here
};

// The solids a collider can be. In the plane a sphere and a cylinder are circles of their
// radius and a box is the rectangle of its x and z edges; picking and contact heights use the
// 3D solid.
enum class ShapeKind { Sphere, Cylinder, Box };

// A shape to attach to a body. Starts from defaults: a sphere of radius 0.5 on layer 0.
struct ShapeDef {
    ShapeKind mKind = ShapeKind::Sphere;  // see ShapeKind
    Vector3 mCenter;                      // offset from the body origin, in body space
    float mRadius = 0.5f;                 // sphere and cylinder; above 0
    float mHeight = 1.f;                  // cylinder: full height along world up; above 0
    Vector3 mSize{1.f, 1.f, 1.f};         // box: full edge lengths in body space; x, z above 0
    float mFriction = 0.6f;               // Coulomb friction against other shapes
    float mRestitution = 0.f;             // bounciness, 0 (none) to 1
    int mLayer = 0;                       // 0..31: ray-cast masks and the layer matrix
    void* mUserData = nullptr;            // the owner's back pointer; never dereferenced here
};

// A begin-contact of the last step: two shapes started to touch, in the plane and in height.
// Event data is transient: it is valid until the next step and must not be kept.
struct ContactEvent {
    BodyId mBodyA, mBodyB;     // the two bodies
    ShapeId mShapeA, mShapeB;  // their shapes that touch
    Vector3 mPoint;            // first contact point; y halfway up the shapes' common height
    Vector3 mNormal;           // unit, in the floor plane, pointing from A towards B

    // The normal as seen from `body`'s side: pointing from that body towards the other one.
    Vector3 NormalFrom(BodyId body) const { return body == mBodyB ? -mNormal : mNormal; }
};

// A world ray cast result: the shape met, where and how far along the ray.
struct ShapeHit {
    ShapeId mShape;             // the collider met
    BodyId mBody;               // its body
    Vector3 mPoint;             // where the ray enters the collider
    Vector3 mNormal;            // unit, outward from the collider at that point
    float mDistance = 0.f;      // from the ray origin, world units
    void* mUserData = nullptr;  // the shape's user data
};

}  // namespace Platform
