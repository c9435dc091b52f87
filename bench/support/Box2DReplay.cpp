/*
 * Copies the bodies and fixtures of a physics world into a recording, logs the bodies' velocities
 * as that world steps, and then drives a separate Box2D world with them. The order is Snapshot,
 * StartRecording, the steps, StopRecording, and then a Box2DReplay built from the recording.
 * Bodies are matched purely by their index in creation order, so the set of bodies must stay the
 * same from the snapshot to the end of recording. Both worlds count contacts through
 * TouchingContacts, which makes the recorded and replayed numbers comparable.
 */
#include "support/Box2DReplay.h"

#include "platform/physics/PhysicsWorld.h"

namespace {

// The game's world steps with these iterations; the replay must match them.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct FixtureTag {
    int mLayer;
    float mLow;
    float mHigh;
};

}  // namespace

Box2DRecording Box2DRecording::Snapshot(Platform::PhysicsWorld& world) {
    Box2DRecording rec;
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            // Bit b of row a holds the pair, so layers 2 and 5 colliding sets bit 5 (value 32) in
            // row 2.
            if (world.GetLayerCollision(a, b)) rec.mLayerMatrix[a] |= 1u << b;
        }
    }
    // Box2D puts new bodies and fixtures at the head of their lists; walking both backwards lets
    // the replay create them in the original order.
    std::vector<const b2Body*> newestFirst;
    for (const b2Body* body = world.Box2DWorld().GetBodyList(); body; body = body->GetNext()) {
        newestFirst.push_back(body);
    }
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        const b2Body& body = **it;
        Body out;
        out.mDef.type = body.GetType();
        out.mDef.position = body.GetPosition();
        out.mDef.angle = body.GetAngle();
        out.mDef.linearVelocity = body.GetLinearVelocity();
        out.mDef.angularVelocity = body.GetAngularVelocity();
        out.mDef.linearDamping = body.GetLinearDamping();
        out.mDef.angularDamping = body.GetAngularDamping();
        out.mDef.fixedRotation = body.IsFixedRotation();
        out.mDef.bullet = body.IsBullet();
        out.mDef.awake = body.IsAwake();
        out.mDef.allowSleep = body.IsSleepingAllowed();
        out.mDef.enabled = body.IsEnabled();
        body.GetMassData(&out.mMass);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
            const b2Fixture& fixture = **f;
            Fixture fx;
            fx.mType = fixture.GetType();
            if (fx.mType == b2Shape::e_circle) {
                fx.mCircle = *static_cast<const b2CircleShape*>(fixture.GetShape());
            } else {
                // Whatever is not a circle is cast to a polygon, so the world must hold no edge or
                // chain shapes.
                fx.mPolygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
            }
            fx.mFriction = fixture.GetFriction();
            fx.mRestitution = fixture.GetRestitution();
            fx.mDensity = fixture.GetDensity();
            fx.mSensor = fixture.IsSensor();
            fx.mFilter = fixture.GetFilterData();
            Platform::PhysicsWorld::FixtureFacts facts = world.DescribeFixture(fixture);
            fx.mLayer = facts.mLayer;
            fx.mLow = facts.mLow;
            fx.mHigh = facts.mHigh;
            out.mFixtures.push_back(fx);
        }
        rec.mBodies.push_back(std::move(out));
    }
    return rec;
}

// The probe keeps `this` and raw body pointers, so the recording must stay at its address and the
// bodies must live until StopRecording.
void Box2DRecording::StartRecording(Platform::PhysicsWorld& world) {
    // The bodies in creation order, to match the snapshot's order.
    auto bodies = std::make_shared<std::vector<const b2Body*>>();
    for (const b2Body* body = world.Box2DWorld().GetBodyList(); body; body = body->GetNext()) {
        bodies->insert(bodies->begin(), body);
    }
    bool first = true;
    world.SetStepProbe([this, bodies, first](b2World& box2d) mutable {
        // The contacts seen here result from the step before, so the first call has none to log.
        // Three calls log counts on the second and third, and StopRecording adds the last: three
        // counts for three velocity lists.
        if (!first) mProjectTouching.push_back(TouchingContacts(box2d));
        first = false;
        std::vector<b2Vec2> velocities;
        velocities.reserve(bodies->size());
        for (const b2Body* body : *bodies) velocities.push_back(body->GetLinearVelocity());
        mSteps.push_back(std::move(velocities));
    });
}

void Box2DRecording::StopRecording(Platform::PhysicsWorld& world) {
    mProjectTouching.push_back(TouchingContacts(world.Box2DWorld()));
    world.SetStepProbe(nullptr);
}

Box2DReplay::Box2DReplay(const Box2DRecording& recording) : mRecording(recording) {
    mWorld.SetContactFilter(this);
    mWorld.SetContactListener(this);
    for (const Box2DRecording::Body& body : recording.mBodies) {
        b2Body* b = mWorld.CreateBody(&body.mDef);
        for (const Box2DRecording::Fixture& fx : body.mFixtures) {
            b2FixtureDef def;
            def.shape = fx.mType == b2Shape::e_circle ? static_cast<const b2Shape*>(&fx.mCircle)
                                                      : static_cast<const b2Shape*>(&fx.mPolygon);
            def.friction = fx.mFriction;
            def.restitution = fx.mRestitution;
            def.density = fx.mDensity;
            def.isSensor = fx.mSensor;
            def.filter = fx.mFilter;
            // The tag points into the caller's recording, which must outlive the replay with its
            // body and fixture vectors unchanged.
            def.userData.pointer = reinterpret_cast<uintptr_t>(&fx);
            b->CreateFixture(&def);
        }
        // This must follow the fixtures, because CreateFixture recomputes the mass from the
        // densities and would overwrite the recorded values.
        if (body.mDef.type == b2_dynamicBody) b->SetMassData(&body.mMass);
        mBodies.push_back(b);
    }
}

// Needs at least one recorded step, since the index is a remainder: with 100 recorded, step 103
// uses entry 3. Wrapping round restarts the velocities but leaves the bodies where they are.
void Box2DReplay::Step(size_t step) {
    const std::vector<b2Vec2>& velocities = mRecording.mSteps[step % mRecording.mSteps.size()];
    for (size_t i = 0; i < mBodies.size() && i < velocities.size(); ++i) {
        if (mBodies[i]->GetType() != b2_staticBody) mBodies[i]->SetLinearVelocity(velocities[i]);
    }
    mWorld.Step(mRecording.mDt, kVelocityIterations, kPositionIterations);
}

int Box2DReplay::Touching() const {
    return TouchingContacts(mWorld);
}

bool Box2DReplay::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const auto* fa = reinterpret_cast<const Box2DRecording::Fixture*>(a->GetUserData().pointer);
    const auto* fb = reinterpret_cast<const Box2DRecording::Fixture*>(b->GetUserData().pointer);
    // Only the row of a's layer is read, so the order of the two fixtures is irrelevant only while
    // the matrix is symmetric.
    return (mRecording.mLayerMatrix[fa->mLayer] >> fb->mLayer) & 1u;
}

void Box2DReplay::PreSolve(b2Contact* contact, const b2Manifold*) {
    const auto* fa = reinterpret_cast<const Box2DRecording::Fixture*>(
        contact->GetFixtureA()->GetUserData().pointer);
    const auto* fb = reinterpret_cast<const Box2DRecording::Fixture*>(
        contact->GetFixtureB()->GetUserData().pointer);
    // Ranges that share just an end still collide: 0 to 1 meets 1 to 2, but not 1.5 to 2. Box2D
    // enables a contact again at its next update, so this is decided anew per step. It does not
    // call PreSolve for sensors, so their contacts stay enabled whatever their ranges.
    if (fa->mHigh < fb->mLow || fb->mHigh < fa->mLow) contact->SetEnabled(false);
}

int TouchingContacts(const b2World& world) {
    int n = 0;
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // The contact list also holds pairs whose bounding boxes merely overlap, and touching
        // pairs that PreSolve has disabled; neither is counted.
        if (c->IsTouching() && c->IsEnabled()) ++n;
    }
    return n;
}
