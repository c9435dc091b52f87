#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/physics/RayGeometry.h"

// Box2D times every step, island and contact pass for its profile, reading the wall clock a
// dozen times per step; the profile is never read here, and the clock reads were a tenth of
// a headless run. These definitions take the place of the library's own (its calls go through
// the dynamic linker, so the program's definitions win) and make the timer free. The step's
// results do not depend on the timer.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}

namespace Platform {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinBoxEdge = 0.01f;  // Box2D refuses degenerate polygons

b2Vec2 ToPlane(Vector3 v) {
    return {v.x, v.z};
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Yaw in radians (rotation about +y that turns +z towards +x) of a rotation, taken from its
// forward axis, or from its right axis when it looks straight up or down.
float YawOf(Quaternion rotation) {
    Vector3 f = rotation * Vector3::Forward();
    if (f.x * f.x + f.z * f.z > 1e-8f) return std::atan2(f.x, f.z);
    Vector3 r = rotation * Vector3::Right();
    return std::atan2(-r.z, r.x);
}

// A positive yaw turns clockwise seen from above, which is a negative angle in the plane.
float PlaneAngleOf(Quaternion rotation) {
    return -YawOf(rotation);
}

// Box2D keeps a fixture's broad-phase proxies to itself; a member pointer formed in a derived
// class reads them (to foresee whether placing a body would re-file its shapes).
struct FixtureProxies : b2Fixture {
    static int32 Count(const b2Fixture& f) { return f.*(&FixtureProxies::m_proxyCount); }
    static int32 Id(const b2Fixture& f, int32 child) {
        return (f.*(&FixtureProxies::m_proxies))[child].proxyId;
    }
};

// Box2D looks for new contacts at the start of a step when a body was placed since the last
// one, by a flag of its own. An explicit instantiation may name a private member, which gives
// the world's flag a name here (see PayOwedContactSearch()).
template <bool b2World::*Flag>
struct NewContactsAccess {
    friend bool& NewContactsFlag(b2World& world) { return world.*Flag; }
};
template struct NewContactsAccess<&b2World::m_newContacts>;
bool& NewContactsFlag(b2World& world);

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// Replaces bad sizes and layers by the defaults, with an error each.
ShapeDef Sanitized(const ShapeDef& def) {
    ShapeDef out = def;
    ShapeDef defaults;
    if (!IsFinite(out.mCenter)) {
        Log::Error("PhysicsWorld: shape centre is not finite; using the body origin");
        out.mCenter = {};
    }
    if (out.mKind != ShapeKind::Box && !(out.mRadius > 0.f && std::isfinite(out.mRadius))) {
        Log::Error("PhysicsWorld: shape radius {0} is not above 0; using {1}", out.mRadius,
                   defaults.mRadius);
        out.mRadius = defaults.mRadius;
    }
    if (out.mKind == ShapeKind::Cylinder && !(out.mHeight > 0.f && std::isfinite(out.mHeight))) {
        Log::Error("PhysicsWorld: cylinder height {0} is not above 0; using {1}", out.mHeight,
                   defaults.mHeight);
        out.mHeight = defaults.mHeight;
    }
    if (out.mKind == ShapeKind::Box) {
        if (!IsFinite(out.mSize) || out.mSize.x <= 0.f || out.mSize.z <= 0.f || out.mSize.y < 0.f) {
            Log::Error("PhysicsWorld: box size ({0}, {1}, {2}) is not usable; using (1, 1, 1)",
                       out.mSize.x, out.mSize.y, out.mSize.z);
            out.mSize = defaults.mSize;
        }
        out.mSize.x = std::max(out.mSize.x, kMinBoxEdge);
        out.mSize.z = std::max(out.mSize.z, kMinBoxEdge);
    }
    if (!ValidLayer(out.mLayer)) {
        Log::Error("PhysicsWorld: layer {0} is outside 0..31; using 0", out.mLayer);
        out.mLayer = 0;
    }
    return out;
}

void SetPlaneBox(b2PolygonShape& box, const ShapeDef& def) {
    box.SetAsBox(def.mSize.x * 0.5f, def.mSize.z * 0.5f, ToPlane(def.mCenter), 0.f);
}

void SetPlaneCircle(b2CircleShape& circle, const ShapeDef& def) {
    circle.m_p = ToPlane(def.mCenter);
    circle.m_radius = def.mRadius;
}

float PlaneFriction(const ShapeDef& def) {
    return std::max(def.mFriction, 0.f);
}
float PlaneRestitution(const ShapeDef& def) {
    return Clamp01(def.mRestitution);
}

}  // namespace

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    struct BodySlot {
        b2Body* body = nullptr;
        uint32_t generation = 1;  // the generation of the live body, or of the next one
        bool alive = false;
        bool pendingDestroy = false;
        float height = 0.f;  // y of the body origin
        Quaternion rotation;
        float mass = 1.f;
        void* userData = nullptr;
        std::vector<uint32_t> shapes;
        // A turn that moves none of the shapes (circles on the body's origin) is kept in
        // `rotation` and handed to Box2D only once it matters: placing a body costs the turn's
        // sine and cosine and a broad-phase update of its shapes, which units turning every
        // frame would otherwise pay in every step.
        bool anglePending = false;
        uint64_t turnStamp = 0;  // a new stamp with every rotation; see ShapeSlot
    };
    struct ShapeSlot {
        b2Fixture* fixture = nullptr;
        uint32_t generation = 1;
        bool alive = false;
        bool pendingDestroy = false;
        uint32_t body = 0;
        ShapeDef def;
        // The shape's height offset and half height under its body's rotation, kept from the
        // body's turn stamp `heightFor` on (0: to be computed).
        mutable uint64_t heightFor = 0;
        mutable float lift = 0.f;
        mutable float half = 0.f;
    };
    uint64_t lastTurnStamp = 0;

    std::vector<BodySlot> bodies;
    std::vector<ShapeSlot> shapes;
    std::vector<uint32_t> freeBodies, freeShapes;
    int bodyCount = 0;
    uint32_t layerMatrix[kLayerCount];  // bit b of row a: layers a and b collide
    std::vector<ContactEvent> contacts;
    // Contacts that overlap in height too, sorted: a flat set keeps its room, so that contacts
    // beginning and ending in a fight allocate nothing once it has grown.
    std::vector<b2Contact*> touching;

    // Adds `contact`; false when it was there already.
    bool Touch(b2Contact* contact) {
        auto it = std::lower_bound(touching.begin(), touching.end(), contact);
        if (it != touching.end() && *it == contact) return false;
        touching.insert(it, contact);
        return true;
    }
    void Untouch(b2Contact* contact) {
        auto it = std::lower_bound(touching.begin(), touching.end(), contact);
        if (it != touching.end() && *it == contact) touching.erase(it);
    }
    std::vector<BodyId> pendingBodies;
    std::vector<ShapeId> pendingShapes;
    int deliveryDepth = 0;
    bool stepping = false;
    bool contactSearchOwed = false;           // see PayOwedContactSearch()
    std::function<void(b2World&)> stepProbe;  // benchmarks only; see SetStepProbe()
    b2World world{b2Vec2(0.f, 0.f)};

    Impl() {
        std::fill(std::begin(layerMatrix), std::end(layerMatrix), kAllLayers);
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    BodySlot* Find(BodyId id) {
        if (id.IsNull() || id.mIndex >= bodies.size()) return nullptr;
        BodySlot& s = bodies[id.mIndex];
        return s.alive && s.generation == id.mGeneration ? &s : nullptr;
    }
    const BodySlot* Find(BodyId id) const { return const_cast<Impl*>(this)->Find(id); }
    ShapeSlot* Find(ShapeId id) {
        if (id.IsNull() || id.mIndex >= shapes.size()) return nullptr;
        ShapeSlot& s = shapes[id.mIndex];
        return s.alive && s.generation == id.mGeneration ? &s : nullptr;
    }
    const ShapeSlot* Find(ShapeId id) const { return const_cast<Impl*>(this)->Find(id); }

    BodyId IdOfBody(uint32_t index) const { return {index, bodies[index].generation}; }
    ShapeId IdOfShape(uint32_t index) const { return {index, shapes[index].generation}; }

    static void Retire(uint32_t& generation) {
        if (++generation == 0) generation = 1;  // 0 is kept for the null id
    }

    // The plane angle the body has, handed to Box2D or not.
    static float AngleOf(const BodySlot& s) {
        return s.anglePending ? PlaneAngleOf(s.rotation) : s.body->GetAngle();
    }

    // Whether placing the body where it stands would re-file a shape in the broad phase: as
    // Box2D decides it, when the tree's box of the shape has grown more than four margins
    // beyond the shape's own margin (after fast moves). Only such a placement changes the
    // simulation; any other leaves it as it was, but for the angle and the search for new
    // contacts at the start of the next step (see Step()).
    bool WouldRefile(const BodySlot& s) const {
        const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
        const b2Transform& xf = s.body->GetTransform();
        const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
        for (const b2Fixture* f = s.body->GetFixtureList(); f; f = f->GetNext()) {
            for (int32 child = 0; child < FixtureProxies::Count(*f); ++child) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, xf, child);
                const b2AABB& tree = broadPhase.GetFatAABB(FixtureProxies::Id(*f, child));
                if (!tree.Contains(box)) return true;
                b2AABB huge;
                huge.lowerBound = (box.lowerBound - margin) - 4.0f * margin;
                huge.upperBound = (box.upperBound + margin) + 4.0f * margin;
                if (!huge.Contains(tree)) return true;
            }
        }
        return false;
    }

    // Placing a body makes Box2D look for new contacts before the next step; a kept turn owes
    // that search. It is what placing one body where it stands would leave, where that re-files
    // nothing: the rest such a placement changes is the body's angle (of no weight while it is
    // kept), its sweep's start (set anew by the step before any use) and the tight box of its
    // proxies (never read), so raising Box2D's flag is all that is paid.
    void PayOwedContactSearch() {
        if (!contactSearchOwed) return;
        contactSearchOwed = false;
        for (const BodySlot& s : bodies) {
            if (!s.alive || WouldRefile(s)) continue;
            NewContactsFlag(world) = true;
            return;
        }
    }

    // Whether turning the body moves any of its shapes in the plane.
    bool AngleMatters(const BodySlot& s) const {
        for (uint32_t index : s.shapes) {
            const ShapeDef& def = shapes[index].def;
            if (def.mKind == ShapeKind::Box || def.mCenter.x != 0.f || def.mCenter.z != 0.f)
                return true;
        }
        return false;
    }

    // Box2D gets the kept angle before anything that depends on it.
    static void ApplyPendingAngle(BodySlot& s) {
        if (!s.anglePending) return;
        s.anglePending = false;
        s.body->SetTransform(s.body->GetPosition(), PlaneAngleOf(s.rotation));
    }

    void ApplyMass(BodySlot& s) {
        if (s.body->GetType() != b2_dynamicBody) return;
        b2MassData data;
        data.mass = s.mass;
        data.center.SetZero();
        data.I = 0.f;  // rotation is fixed
        s.body->SetMassData(&data);
    }

    Vector3 BodyPosition(const BodySlot& s) const {
        b2Vec2 p = s.body->GetPosition();
        return {p.x, s.height, p.y};
    }

    Vector3 ShapeCenter(const ShapeSlot& shape) const {
        const BodySlot& b = bodies[shape.body];
        return BodyPosition(b) + b.rotation * shape.def.mCenter;
    }

    // The height range a shape covers in the world. Runs for every touching pair every step.
    // The height range a shape covers in the world. Runs for every touching pair every step;
    // what the rotation gives is worked out once per turn of the body.
    void HeightRange(const ShapeSlot& shape, float& lo, float& hi) const {
        const BodySlot& b = bodies[shape.body];
        const Vector3& c = shape.def.mCenter;
        const bool lifted = c.x != 0.f || c.y != 0.f || c.z != 0.f;
        if (shape.heightFor != b.turnStamp) {
            shape.heightFor = b.turnStamp;
            shape.lift = lifted ? (b.rotation * c).y : 0.f;
            switch (shape.def.mKind) {
                case ShapeKind::Sphere:
                    shape.half = shape.def.mRadius;
                    break;
                case ShapeKind::Cylinder:
                    shape.half = shape.def.mHeight * 0.5f;
                    break;
                case ShapeKind::Box: {
                    Vector3 h = shape.def.mSize * 0.5f;
                    shape.half = std::fabs((b.rotation * Vector3{h.x, 0, 0}).y) +
                                 std::fabs((b.rotation * Vector3{0, h.y, 0}).y) +
                                 std::fabs((b.rotation * Vector3{0, 0, h.z}).y);
                    break;
                }
            }
        }
        float y = b.height;
        if (lifted) y += shape.lift;
        lo = y - shape.half;
        hi = y + shape.half;
    }

    bool RayTest(const ShapeSlot& shape, const Ray& ray, RayEntry& entry) const {
        Vector3 c = ShapeCenter(shape);
        switch (shape.def.mKind) {
            case ShapeKind::Sphere:
                return RayGeometry::Sphere(ray, c, shape.def.mRadius, entry);
            case ShapeKind::Cylinder:
                return RayGeometry::VerticalCylinder(ray, c, shape.def.mRadius, shape.def.mHeight,
                                                     entry);
            case ShapeKind::Box:
                return RayGeometry::Box(ray, c, bodies[shape.body].rotation, shape.def.mSize * 0.5f,
                                        entry);
        }
        return false;
    }

    // b2ContactFilter: the layer matrix decides.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const ShapeDef& a = shapes[fixtureA->GetUserData().pointer].def;
        const ShapeDef& b = shapes[fixtureB->GetUserData().pointer].def;
        return (layerMatrix[a.mLayer] >> b.mLayer) & 1u;
    }

    // b2ContactListener. Called every step for every contact that touches in the plane: a pair
    // apart in height is switched off for this step; a pair that now touches in height too and
    // did not before is a begin-contact.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (contact->GetManifold()->pointCount == 0) return;
        uint32_t ia = static_cast<uint32_t>(contact->GetFixtureA()->GetUserData().pointer);
        uint32_t ib = static_cast<uint32_t>(contact->GetFixtureB()->GetUserData().pointer);
        float loA = 0, hiA = 0, loB = 0, hiB = 0;
        HeightRange(shapes[ia], loA, hiA);
        HeightRange(shapes[ib], loB, hiB);
        if (hiA < loB || hiB < loA) {
            contact->SetEnabled(false);
            Untouch(contact);
            return;
        }
        if (!Touch(contact)) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        ContactEvent e;
        e.mShapeA = IdOfShape(ia);
        e.mShapeB = IdOfShape(ib);
        e.mBodyA = IdOfBody(shapes[ia].body);
        e.mBodyB = IdOfBody(shapes[ib].body);
        float y = (std::max(loA, loB) + std::min(hiA, hiB)) * 0.5f;
        e.mPoint = {manifold.points[0].x, y, manifold.points[0].y};
        e.mNormal = Vector3{manifold.normal.x, 0.f, manifold.normal.y}.Normalized();
        contacts.push_back(e);
    }

    void EndContact(b2Contact* contact) override { Untouch(contact); }

    void FreeShape(uint32_t index) {
        ShapeSlot& s = shapes[index];
        s.alive = false;
        s.pendingDestroy = false;
        s.fixture = nullptr;
        Retire(s.generation);
        freeShapes.push_back(index);
    }

    void DestroyShapeNow(ShapeId id) {
        ShapeSlot* s = Find(id);
        if (!s) return;
        BodySlot& b = bodies[s->body];
        b.body->DestroyFixture(s->fixture);
        b.shapes.erase(std::remove(b.shapes.begin(), b.shapes.end(), id.mIndex), b.shapes.end());
        FreeShape(id.mIndex);
        ApplyMass(b);
    }

    void DestroyBodyNow(BodyId id) {
        BodySlot* s = Find(id);
        if (!s) return;
        world.DestroyBody(s->body);  // ends its contacts first
        for (uint32_t shape : s->shapes) FreeShape(shape);
        s->shapes.clear();
        s->body = nullptr;
        s->alive = false;
        s->pendingDestroy = false;
        s->userData = nullptr;
        Retire(s->generation);
        freeBodies.push_back(id.mIndex);
        --bodyCount;
    }

    void FlushPending() {
        std::vector<ShapeId> doomedShapes;
        std::vector<BodyId> doomedBodies;
        doomedShapes.swap(pendingShapes);
        doomedBodies.swap(pendingBodies);
        for (ShapeId id : doomedShapes) DestroyShapeNow(id);
        for (BodyId id : doomedBodies) DestroyBodyNow(id);
    }
};

PhysicsWorld::PhysicsWorld() : mImpl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    Impl& w = *mImpl;
    uint32_t index = 0;
    if (!w.freeBodies.empty()) {
        index = w.freeBodies.back();
        w.freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(w.bodies.size());
        w.bodies.emplace_back();
    }
    Impl::BodySlot& s = w.bodies[index];
    Vector3 position = def.mPosition;
    if (!IsFinite(position)) {
        Log::Error("PhysicsWorld: body position is not finite; using the origin");
        position = {};
    }
    s.alive = true;
    s.pendingDestroy = false;
    s.anglePending = false;
    s.height = position.y;
    s.rotation = def.mRotation;
    s.turnStamp = ++w.lastTurnStamp;
    s.mass = def.mMass;
    if (!(s.mass > 0.f && std::isfinite(s.mass))) {
        Log::Error("PhysicsWorld: body mass {0} is not above 0; using 1", def.mMass);
        s.mass = 1.f;
    }
    s.userData = def.mUserData;

    b2BodyDef bd;
    bd.type = ToBox2D(def.mType);
    bd.position = ToPlane(position);
    bd.angle = PlaneAngleOf(def.mRotation);
    if (IsFinite(def.mVelocity)) bd.linearVelocity = ToPlane(def.mVelocity);
    bd.linearDamping = std::max(def.mLinearDamping, 0.f);
    bd.allowSleep = false;    // a body at rest must still notice one placed into it
    bd.fixedRotation = true;  // the game turns its units itself
    bd.bullet = def.mBullet;
    bd.userData.pointer = index;
    s.body = w.world.CreateBody(&bd);
    w.ApplyMass(s);
    ++w.bodyCount;
    return w.IdOfBody(index);
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& w = *mImpl;
    Impl::BodySlot* s = w.Find(id);
    if (!s) return;
    if (w.deliveryDepth > 0) {
        if (!s->pendingDestroy) w.pendingBodies.push_back(id);
        s->pendingDestroy = true;
        return;
    }
    w.DestroyBodyNow(id);
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return mImpl->Find(id) != nullptr;
}

int PhysicsWorld::BodyCount() const {
    return mImpl->bodyCount;
}

void PhysicsWorld::SetPosition(BodyId id, Vector3 position) {
    Impl::BodySlot* s = mImpl->Find(id);
    if (!s) return;
    if (!IsFinite(position)) {
        Log::Error("PhysicsWorld: position is not finite; the body stays where it is");
        return;
    }
    s->height = position.y;
    s->body->SetTransform(ToPlane(position), Impl::AngleOf(*s));
    s->anglePending = false;
}

Vector3 PhysicsWorld::GetPosition(BodyId id) const {
    const Impl::BodySlot* s = mImpl->Find(id);
    return s ? mImpl->BodyPosition(*s) : Vector3{};
}

void PhysicsWorld::SetRotation(BodyId id, Quaternion rotation) {
    Impl::BodySlot* s = mImpl->Find(id);
    if (!s) return;
    s->rotation = rotation;
    s->turnStamp = ++mImpl->lastTurnStamp;
    if (mImpl->AngleMatters(*s) || mImpl->WouldRefile(*s)) {
        s->anglePending = false;
        s->body->SetTransform(s->body->GetPosition(), PlaneAngleOf(rotation));
    } else {
        s->anglePending = true;
        mImpl->contactSearchOwed = true;
    }
}

Quaternion PhysicsWorld::GetRotation(BodyId id) const {
    const Impl::BodySlot* s = mImpl->Find(id);
    return s ? s->rotation : Quaternion{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 velocity) {
    Impl::BodySlot* s = mImpl->Find(id);
    if (!s) return;
    if (!IsFinite(velocity)) {
        Log::Error("PhysicsWorld: velocity is not finite; the body keeps its velocity");
        return;
    }
    s->body->SetLinearVelocity(ToPlane(velocity));
}

Vector3 PhysicsWorld::GetVelocity(BodyId id) const {
    const Impl::BodySlot* s = mImpl->Find(id);
    if (!s) return {};
    b2Vec2 v = s->body->GetLinearVelocity();
    return {v.x, 0.f, v.y};
}

void PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    Impl::BodySlot* s = mImpl->Find(id);
    if (!s || s->body->GetType() != b2_dynamicBody) return;
    if (!IsFinite(force)) {
        Log::Error("PhysicsWorld: force is not finite; ignored");
        return;
    }
    b2Vec2 f = ToPlane(force);
    switch (mode) {
        case ForceMode::Force:
            s->body->ApplyForceToCenter(f, true);
            break;
        case ForceMode::Acceleration:
            s->body->ApplyForceToCenter(s->mass * f, true);
            break;
        case ForceMode::Impulse:
            s->body->ApplyLinearImpulseToCenter(f, true);
            break;
        case ForceMode::VelocityChange:
            s->body->ApplyLinearImpulseToCenter(s->mass * f, true);
            break;
    }
}

void PhysicsWorld::SetLinearDamping(BodyId id, float damping) {
    Impl::BodySlot* s = mImpl->Find(id);
    if (!s) return;
    if (!(damping >= 0.f && std::isfinite(damping))) {
        Log::Error("PhysicsWorld: damping {0} is not 0 or above; using 0", damping);
        damping = 0.f;
    }
    s->body->SetLinearDamping(damping);
}

float PhysicsWorld::GetLinearDamping(BodyId id) const {
    const Impl::BodySlot* s = mImpl->Find(id);
    return s ? s->body->GetLinearDamping() : 0.f;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    Impl::BodySlot* s = mImpl->Find(id);
    if (!s) return;
    if (!(mass > 0.f && std::isfinite(mass))) {
        Log::Error("PhysicsWorld: body mass {0} is not above 0; the mass stays {1}", mass, s->mass);
        return;
    }
    s->mass = mass;
    mImpl->ApplyMass(*s);
}

float PhysicsWorld::GetMass(BodyId id) const {
    const Impl::BodySlot* s = mImpl->Find(id);
    return s ? s->mass : 0.f;
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    Impl::BodySlot* s = mImpl->Find(id);
    if (!s || s->body->GetType() == ToBox2D(type)) return;
    s->body->SetType(ToBox2D(type));  // ends the body's contacts; they begin anew if touching
    mImpl->ApplyMass(*s);
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const Impl::BodySlot* s = mImpl->Find(id);
    if (!s) return BodyType::Static;
    switch (s->body->GetType()) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            break;
    }
    return BodyType::Dynamic;
}

void PhysicsWorld::SetBodyUserData(BodyId id, void* userData) {
    if (Impl::BodySlot* s = mImpl->Find(id)) s->userData = userData;
}

void* PhysicsWorld::GetBodyUserData(BodyId id) const {
    const Impl::BodySlot* s = mImpl->Find(id);
    return s ? s->userData : nullptr;
}

ShapeId PhysicsWorld::CreateShape(BodyId body, const ShapeDef& def) {
    Impl& w = *mImpl;
    Impl::BodySlot* b = w.Find(body);
    if (!b) {
        Log::Error("PhysicsWorld: CreateShape on a body that does not exist");
        return {};
    }
    uint32_t index = 0;
    if (!w.freeShapes.empty()) {
        index = w.freeShapes.back();
        w.freeShapes.pop_back();
    } else {
        index = static_cast<uint32_t>(w.shapes.size());
        w.shapes.emplace_back();
    }
    Impl::ShapeSlot& s = w.shapes[index];
    s.def = Sanitized(def);
    s.heightFor = 0;
    s.alive = true;
    s.pendingDestroy = false;
    s.body = body.mIndex;

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fd;
    if (s.def.mKind == ShapeKind::Box) {
        SetPlaneBox(box, s.def);
        fd.shape = &box;
    } else {
        SetPlaneCircle(circle, s.def);
        fd.shape = &circle;
    }
    fd.density = 0.f;  // the body's mass is set directly
    fd.friction = PlaneFriction(s.def);
    fd.restitution = PlaneRestitution(s.def);
    fd.userData.pointer = index;
    Impl::ApplyPendingAngle(*b);  // the new shape may turn with the body
    s.fixture = b->body->CreateFixture(&fd);
    b->shapes.push_back(index);
    w.ApplyMass(*b);
    return w.IdOfShape(index);
}

void PhysicsWorld::DestroyShape(ShapeId id) {
    Impl& w = *mImpl;
    Impl::ShapeSlot* s = w.Find(id);
    if (!s) return;
    if (w.deliveryDepth > 0) {
        if (!s->pendingDestroy) w.pendingShapes.push_back(id);
        s->pendingDestroy = true;
        return;
    }
    w.DestroyShapeNow(id);
}

bool PhysicsWorld::IsValid(ShapeId id) const {
    return mImpl->Find(id) != nullptr;
}

void PhysicsWorld::UpdateShape(ShapeId id, const ShapeDef& def) {
    Impl::ShapeSlot* s = mImpl->Find(id);
    if (!s) return;
    if (def.mKind != s->def.mKind) {
        Log::Error("PhysicsWorld: UpdateShape cannot change the kind of a shape; ignored");
        return;
    }
    ShapeDef next = Sanitized(def);
    bool layerChanged = next.mLayer != s->def.mLayer;
    s->def = next;
    s->heightFor = 0;
    b2Shape* shape = s->fixture->GetShape();
    if (next.mKind == ShapeKind::Box) {
        SetPlaneBox(*static_cast<b2PolygonShape*>(shape), next);
    } else {
        SetPlaneCircle(*static_cast<b2CircleShape*>(shape), next);
    }
    s->fixture->SetFriction(PlaneFriction(next));
    s->fixture->SetRestitution(PlaneRestitution(next));
    // Placing the body where it is refreshes the broad-phase bounds of its shapes.
    Impl::BodySlot& owner = mImpl->bodies[s->body];
    owner.body->SetTransform(owner.body->GetPosition(), Impl::AngleOf(owner));
    owner.anglePending = false;
    if (layerChanged) s->fixture->Refilter();
}

BodyId PhysicsWorld::GetShapeBody(ShapeId id) const {
    const Impl::ShapeSlot* s = mImpl->Find(id);
    return s ? mImpl->IdOfBody(s->body) : BodyId{};
}

void PhysicsWorld::SetShapeLayer(ShapeId id, int layer) {
    Impl::ShapeSlot* s = mImpl->Find(id);
    if (!s) return;
    if (!ValidLayer(layer)) {
        Log::Error("PhysicsWorld: layer {0} is outside 0..31; using 0", layer);
        layer = 0;
    }
    if (s->def.mLayer == layer) return;
    s->def.mLayer = layer;
    s->fixture->Refilter();
}

int PhysicsWorld::GetShapeLayer(ShapeId id) const {
    const Impl::ShapeSlot* s = mImpl->Find(id);
    return s ? s->def.mLayer : 0;
}

void* PhysicsWorld::GetShapeUserData(ShapeId id) const {
    const Impl::ShapeSlot* s = mImpl->Find(id);
    return s ? s->def.mUserData : nullptr;
}

ShapeDef PhysicsWorld::GetShapeDef(ShapeId id) const {
    const Impl::ShapeSlot* s = mImpl->Find(id);
    return s ? s->def : ShapeDef{};
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    Impl& w = *mImpl;
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("PhysicsWorld: layer pair ({0}, {1}) is outside 0..31; ignored", layerA, layerB);
        return;
    }
    if (GetLayerCollision(layerA, layerB) == collide) return;
    uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (collide) {
        w.layerMatrix[layerA] |= bitB;
        w.layerMatrix[layerB] |= bitA;
    } else {
        w.layerMatrix[layerA] &= ~bitB;
        w.layerMatrix[layerB] &= ~bitA;
    }
    for (Impl::ShapeSlot& s : w.shapes) {
        if (s.alive && (s.def.mLayer == layerA || s.def.mLayer == layerB)) s.fixture->Refilter();
    }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (mImpl->layerMatrix[layerA] >> layerB) & 1u;
}

void PhysicsWorld::Step(float dt) {
    Impl& w = *mImpl;
    if (w.deliveryDepth > 0 || w.stepping) {
        Log::Error("PhysicsWorld: Step called while contacts are being delivered; ignored");
        return;
    }
    w.contacts.clear();
    if (!(dt > 0.f && std::isfinite(dt))) return;
    w.PayOwedContactSearch();
    w.stepping = true;
    if (w.stepProbe) w.stepProbe(w.world);
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    w.stepping = false;
}

const std::vector<ContactEvent>& PhysicsWorld::Contacts() const {
    return mImpl->contacts;
}

b2World& PhysicsWorld::Box2DWorld() {
    return mImpl->world;
}

void PhysicsWorld::SetStepProbe(std::function<void(b2World&)> probe) {
    mImpl->stepProbe = std::move(probe);
}

PhysicsWorld::FixtureFacts PhysicsWorld::DescribeFixture(const b2Fixture& fixture) const {
    FixtureFacts facts;
    const size_t index = const_cast<b2Fixture&>(fixture).GetUserData().pointer;
    if (index >= mImpl->shapes.size() || !mImpl->shapes[index].alive) return facts;
    const Impl::ShapeSlot& shape = mImpl->shapes[index];
    facts.mLayer = shape.def.mLayer;
    mImpl->HeightRange(shape, facts.mLow, facts.mHigh);
    return facts;
}

void PhysicsWorld::DeliverContacts(const std::function<void(const ContactEvent&)>& fn) {
    Impl& w = *mImpl;
    if (w.deliveryDepth > 0) {
        Log::Error("PhysicsWorld: DeliverContacts called from inside a delivery; ignored");
        return;
    }
    ++w.deliveryDepth;
    for (size_t i = 0; i < w.contacts.size(); ++i) {
        ContactEvent e = w.contacts[i];  // a copy: the callback may reach the world
        if (!IsValid(e.mBodyA) || !IsValid(e.mBodyB) || !IsValid(e.mShapeA) ||
            !IsValid(e.mShapeB)) {
            continue;
        }
        fn(e);
    }
    --w.deliveryDepth;
    w.FlushPending();
}

bool PhysicsWorld::Raycast(const Ray& ray, ShapeHit& hit, float maxDistance,
                           uint32_t layerMask) const {
    const Impl& w = *mImpl;
    if (!(maxDistance > 0.f)) return false;
    bool found = false;
    float best = maxDistance;
    for (uint32_t i = 0; i < w.shapes.size(); ++i) {
        const Impl::ShapeSlot& s = w.shapes[i];
        if (!s.alive || !((layerMask >> s.def.mLayer) & 1u)) continue;
        RayEntry entry;
        if (!w.RayTest(s, ray, entry) || entry.mDistance > best) continue;
        if (found && entry.mDistance == best) continue;  // ties go to the older slot
        best = entry.mDistance;
        found = true;
        hit.mShape = w.IdOfShape(i);
        hit.mBody = w.IdOfBody(s.body);
        hit.mPoint = ray.GetPoint(entry.mDistance);
        hit.mNormal = entry.mNormal;
        hit.mDistance = entry.mDistance;
        hit.mUserData = s.def.mUserData;
    }
    return found;
}

std::vector<ShapeHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance,
                                               uint32_t layerMask) const {
    const Impl& w = *mImpl;
    std::vector<ShapeHit> hits;
    if (!(maxDistance > 0.f)) return hits;
    for (uint32_t i = 0; i < w.shapes.size(); ++i) {
        const Impl::ShapeSlot& s = w.shapes[i];
        if (!s.alive || !((layerMask >> s.def.mLayer) & 1u)) continue;
        RayEntry entry;
        if (!w.RayTest(s, ray, entry) || entry.mDistance > maxDistance) continue;
        ShapeHit hit;
        hit.mShape = w.IdOfShape(i);
        hit.mBody = w.IdOfBody(s.body);
        hit.mPoint = ray.GetPoint(entry.mDistance);
        hit.mNormal = entry.mNormal;
        hit.mDistance = entry.mDistance;
        hit.mUserData = s.def.mUserData;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const ShapeHit& a, const ShapeHit& b) {
        return a.mDistance < b.mDistance;
    });
    return hits;
}

}  // namespace Platform
