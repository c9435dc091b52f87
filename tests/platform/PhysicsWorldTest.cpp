/*
 * Tests PhysicsWorld, a 3D-facing world that simulates on the xz plane through Box2D and treats y
 * as a height range. Most cases build a fresh world, add bodies through Circle, run fixed steps
 * with StepAndCollect and compare the gathered begin-contacts and final body state with
 * hand-computed values. Contacts appear during Step but reach a callback only through
 * DeliverContacts, so the two calls alternate, and some cases put destruction between or inside
 * them. The last two cases cover turns that move no shape: one runs two worlds in lockstep and
 * demands equal floats, the other checks that a stored turn still counts once an off-centre shape
 * is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"

using namespace Platform;

namespace {

// One step is 0.02 s, which is how the step counts below turn into times: 50 steps are 1 s, 100
// steps are 2 s, 150 steps are 3 s.
constexpr float kStep = Time::kFixedStep;

// Adds a body with one upright cylinder, which acts as a circle in the xz plane. The height is
// fixed at 1, so the shape covers position.y ± 0.5; a body at y = 0.5 stands on 0 .. 1. Mass and
// damping keep the BodyDef defaults, so tests that need others set them afterwards or build the
// body by hand.
BodyId Circle(PhysicsWorld& world, Vector3 position, Vector3 velocity,
              BodyType type = BodyType::Dynamic, int layer = 0, float radius = 0.5f) {
    BodyDef def;
    def.mType = type;
    def.mPosition = position;
    def.mVelocity = velocity;
    BodyId body = world.CreateBody(def);
    ShapeDef shape;
    shape.mKind = ShapeKind::Cylinder;
    shape.mRadius = radius;
    shape.mHeight = 1.f;
    shape.mLayer = layer;
    world.CreateShape(body, shape);
    return body;
}

// Steps until `steps` are done and returns every begin-contact seen on the way.
std::vector<ContactEvent> StepAndCollect(PhysicsWorld& world, int steps) {
    std::vector<ContactEvent> all;
    for (int i = 0; i < steps; ++i) {
        world.Step(kStep);
        // Delivering after every step gathers the events in step order. A pair that parted and
        // touched again would be listed twice, so a size of 1 in the tests also shows that the
        // contact did not flicker.
        world.DeliverContacts([&](const ContactEvent& e) { all.push_back(e); });
    }
    return all;
}

// Which body is A and which is B is not something the tests rely on, so either order matches.
bool Names(const ContactEvent& e, BodyId a, BodyId b) {
    return (e.mBodyA == a && e.mBodyB == b) || (e.mBodyA == b && e.mBodyB == a);
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PhysicsWorldTest, ApproachingCirclesBeginToTouchOnceWithPointAndNormal) {
    PhysicsWorld world;
    BodyId left = Circle(world, {-2.f, 0.5f, 1.f}, {2.f, 0.f, 0.f});
    BodyId right = Circle(world, {2.f, 0.5f, 1.f}, {-2.f, 0.f, 0.f});

    // The centres start 4 apart and the radii add up to 1, so a gap of 3 closes at 4 units per
    // second: the touch comes after 0.75 s, about step 38. The remaining steps check that resting
    // against each other raises no second event.
    std::vector<ContactEvent> events = StepAndCollect(world, 100);

    // ASSERT rather than EXPECT, because events[0] is read next and would be out of range on an
    // empty list.
    ASSERT_EQ(events.size(), 1u);
    const ContactEvent& e = events[0];
    EXPECT_TRUE(Names(e, left, right));
    // Both sides read the normal as pointing from themselves towards the other.
    ExpectNear(e.NormalFrom(left), {1.f, 0.f, 0.f}, 1e-4f);
    ExpectNear(e.NormalFrom(right), {-1.f, 0.f, 0.f}, 1e-4f);
    // Box2D's own convention: from A to B.
    Vector3 aToB = world.GetPosition(e.mBodyB) - world.GetPosition(e.mBodyA);
    EXPECT_GT(Vector3::Dot(e.mNormal, aToB), 0.f);
    // Between the two, at the height of the shapes' middle, in the line of approach.
    ExpectNear(e.mPoint, {0.f, 0.5f, 1.f}, 0.1f);
    // They stopped at the touch instead of passing through each other.
    EXPECT_LT(world.GetPosition(left).x, world.GetPosition(right).x);
    // The resting distance is the sum of the radii, 0.5 + 0.5; the tolerance leaves room for the
    // small overlap or gap the solver may keep.
    EXPECT_NEAR(world.GetPosition(right).x - world.GetPosition(left).x, 1.f, 0.05f);
}

TEST(PhysicsWorldTest, ContactPointSitsInTheMiddleOfTheCommonHeight) {
    PhysicsWorld world;
    BodyId low = Circle(world, {-1.f, 0.5f, 0.f}, {1.f, 0.f, 0.f});   // covers 0 .. 1
    BodyId high = Circle(world, {1.f, 1.2f, 0.f}, {-1.f, 0.f, 0.f});  // covers 0.7 .. 1.7
    std::vector<ContactEvent> events = StepAndCollect(world, 60);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Names(events[0], low, high));
    // The ranges 0 .. 1 and 0.7 .. 1.7 share 0.7 .. 1, whose middle is 0.85. Neither body's own y
    // (0.5 or 1.2) would pass.
    EXPECT_NEAR(events[0].mPoint.y, 0.85f, 1e-4f);
}

TEST(PhysicsWorldTest, ShapesApartInHeightPassThroughEachOther) {
    PhysicsWorld world;
    BodyId ground = Circle(world, {-2.f, 0.5f, 0.f}, {2.f, 0.f, 0.f});
    BodyId flyer = Circle(world, {2.f, 3.f, 0.f}, {-2.f, 0.f, 0.f});
    // The flyer covers 2.5 .. 3.5 and the ground body 0 .. 1, so their circles cross in the plane
    // without a contact. In 2 s each travels 4 units, to x = 2 and x = -2; the 1.5 limits below
    // could not be reached if either had been stopped.
    EXPECT_TRUE(StepAndCollect(world, 100).empty());
    EXPECT_GT(world.GetPosition(ground).x, 1.5f);
    EXPECT_LT(world.GetPosition(flyer).x, -1.5f);
    EXPECT_FLOAT_EQ(world.GetPosition(flyer).y, 3.f);
}

// The circles overlap in the plane from the start, 0.2 apart with radii adding up to 1, and only
// height keeps them separate. Moving the upper one from 3.5 .. 4.5 down to 0.3 .. 1.3 leaves x and
// z unchanged, so the begin event depends on SetPosition making the height count again for a pair
// that has not moved in the plane.
TEST(PhysicsWorldTest, LoweringAShapeIntoAnotherBeginsTheContactThen) {
    PhysicsWorld world;
    BodyId below = Circle(world, {0.f, 0.5f, 0.f}, {}, BodyType::Dynamic);
    BodyId above = Circle(world, {0.2f, 4.f, 0.f}, {}, BodyType::Kinematic);
    EXPECT_TRUE(StepAndCollect(world, 5).empty());
    world.SetPosition(above, {0.2f, 0.8f, 0.f});
    std::vector<ContactEvent> events = StepAndCollect(world, 5);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Names(events[0], below, above));
}

TEST(PhysicsWorldTest, KinematicBodyPushesDynamicAndKeepsItsVelocity) {
    PhysicsWorld world;
    BodyId pusher = Circle(world, {-2.f, 0.5f, 0.f}, {1.f, 0.f, 0.f}, BodyType::Kinematic);
    BodyId pushed = Circle(world, {0.f, 0.5f, 0.f}, {}, BodyType::Dynamic);

    std::vector<ContactEvent> events =
        StepAndCollect(world, 150);  // 3 s: the pusher travels 3 units

    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Names(events[0], pusher, pushed));
    ExpectNear(world.GetVelocity(pusher), {1.f, 0.f, 0.f}, 1e-5f);
    EXPECT_NEAR(world.GetPosition(pusher).x, 1.f, 1e-3f);
    // The pusher ends at x = 1 and the radii add up to 1, so the pushed body should be near x = 2
    // or beyond. The 0.9 allows for some overlap while pushing.
    EXPECT_GT(world.GetPosition(pushed).x, world.GetPosition(pusher).x + 0.9f);
}

TEST(PhysicsWorldTest, PairsWithoutADynamicBodyNeverTouch) {
    struct Case {
        const char* name;
        BodyType a, b;
    };
    const Case cases[] = {
        {"kinematic through kinematic", BodyType::Kinematic, BodyType::Kinematic},
        {"kinematic through static", BodyType::Kinematic, BodyType::Static},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        BodyId mover = Circle(world, {-2.f, 0.5f, 0.f}, {2.f, 0.f, 0.f}, c.a);
        Circle(world, {0.f, 0.5f, 0.f}, {}, c.b);
        EXPECT_TRUE(StepAndCollect(world, 100).empty());
        // 2 s at 2 units per second takes the mover from -2 to 2, straight through the body at x =
        // 0 without losing speed.
        EXPECT_NEAR(world.GetPosition(mover).x, 2.f, 1e-3f);
    }
}

TEST(PhysicsWorldTest, SwitchingToDynamicKeepsTheMassAndTakesTheSolver) {
    PhysicsWorld world;
    BodyDef def;
    def.mType = BodyType::Kinematic;
    def.mMass = 3.f;
    BodyId body = world.CreateBody(def);
    world.CreateShape(body, ShapeDef{});
    world.AddForce(body, {3.f, 0.f, 0.f}, ForceMode::Impulse);  // ignored while kinematic
    // The impulse is dropped, not stored: if it were kept until the switch, the velocity checked
    // after the next AddForce would be 2 instead of 1.
    EXPECT_EQ(world.GetVelocity(body), Vector3{});

    world.SetBodyType(body, BodyType::Dynamic);
    EXPECT_EQ(world.GetBodyType(body), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(world.GetMass(body), 3.f);
    world.AddForce(body, {3.f, 0.f, 0.f}, ForceMode::Impulse);
    // Impulse 3 divided by mass 3 gives 1. This shows that the mass set while the body was
    // kinematic is the one in use, and that an impulse changes the velocity without waiting for a
    // step.
    ExpectNear(world.GetVelocity(body), {1.f, 0.f, 0.f}, 1e-5f);

    world.SetBodyType(body, BodyType::Kinematic);
    world.SetVelocity(body, {});
    world.Step(kStep);
    ExpectNear(world.GetVelocity(body), {}, 1e-6f);
}

// Each row pushes a resting body once and gives the velocity after one step. With dt = 0.02 the
// force row expects 10 / 2 · 0.02 = 0.1, the acceleration row 5 · 0.02 = 0.1 whatever the mass,
// and the damping row 2 / (1 + 0.02 · 5) ≈ 1.818. The velocity change row also pushes 7 along y,
// which must vanish because motion stays in the plane.
TEST(PhysicsWorldTest, ForceModesAndDampingChangeVelocityAsDocumented) {
    struct Case {
        const char* name;
        ForceMode mode;
        Vector3 push;
        float mass;
        float damping;
        Vector3 expected;  // velocity after one step
    };
    const float dt = kStep;
    const Case cases[] = {
        {"force over a step",
         ForceMode::Force,
         {10.f, 0.f, 0.f},
         2.f,
         0.f,
         {10.f / 2.f * dt, 0, 0}},
        {"acceleration ignores mass",
         ForceMode::Acceleration,
         {0.f, 0.f, 5.f},
         4.f,
         0.f,
         {0, 0, 5.f * dt}},
        {"impulse at once", ForceMode::Impulse, {2.f, 0.f, -4.f}, 2.f, 0.f, {1.f, 0, -2.f}},
        {"velocity change ignores mass",
         ForceMode::VelocityChange,
         {1.5f, 7.f, 0.f},
         5.f,
         0.f,
         {1.5f, 0, 0}},
        {"damping slows",
         ForceMode::VelocityChange,
         {2.f, 0.f, 0.f},
         1.f,
         5.f,
         {2.f / (1.f + dt * 5.f), 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        BodyDef def;
        def.mMass = c.mass;
        def.mLinearDamping = c.damping;
        BodyId body = world.CreateBody(def);
        world.CreateShape(body, ShapeDef{});
        EXPECT_FLOAT_EQ(world.GetMass(body), c.mass);
        world.AddForce(body, c.push, c.mode);
        world.Step(dt);
        ExpectNear(world.GetVelocity(body), c.expected, 1e-5f);
        // A force acts for one step only.
        Vector3 after = world.GetVelocity(body);
        world.Step(dt);
        // With damping the speed keeps falling in the second step, so only undamped rows can be
        // compared with the earlier velocity. A force that was not cleared would add its 0.1 again
        // here.
        if (c.damping == 0.f) ExpectNear(world.GetVelocity(body), after, 1e-6f);
    }
}

TEST(PhysicsWorldTest, HeavierBodyIsSlowedLessInAHeadOnHit) {
    PhysicsWorld world;
    BodyId heavy = Circle(world, {-2.f, 0.5f, 0.f}, {2.f, 0.f, 0.f});
    BodyId light = Circle(world, {2.f, 0.5f, 0.f}, {-2.f, 0.f, 0.f});
    // Only this body's mass is set; the other keeps the default of 1 that the formula below uses.
    world.SetMass(heavy, 9.f);
    StepAndCollect(world, 100);
    // Inelastic: both end with the common velocity (9·2 − 1·2) / 10 = 1.6 along +x.
    EXPECT_NEAR(world.GetVelocity(heavy).x, 1.6f, 0.05f);
    EXPECT_NEAR(world.GetVelocity(light).x, 1.6f, 0.05f);
}

TEST(PhysicsWorldTest, LayerMatrixSeparatesLayers) {
    PhysicsWorld world;
    world.SetLayerCollision(3, 4, false);
    // Set as (3, 4) and read as (4, 3): the matrix is symmetric, so one call covers both orders.
    EXPECT_FALSE(world.GetLayerCollision(4, 3));
    EXPECT_TRUE(world.GetLayerCollision(3, 3));
    BodyId a = Circle(world, {-2.f, 0.5f, 0.f}, {2.f, 0.f, 0.f}, BodyType::Dynamic, 3);
    BodyId b = Circle(world, {2.f, 0.5f, 0.f}, {-2.f, 0.f, 0.f}, BodyType::Dynamic, 4);
    // The second pair runs in its own lane at z = 5, far enough from the first that the lanes
    // cannot touch. It shows that layer 3 still collides with itself while 3 and 4 ignore each
    // other.
    BodyId c = Circle(world, {-2.f, 0.5f, 5.f}, {2.f, 0.f, 0.f}, BodyType::Dynamic, 3);
    BodyId d = Circle(world, {2.f, 0.5f, 5.f}, {-2.f, 0.f, 0.f}, BodyType::Dynamic, 3);

    std::vector<ContactEvent> events = StepAndCollect(world, 100);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Names(events[0], c, d));
    EXPECT_GT(world.GetPosition(a).x, 1.5f);  // passed through b
    EXPECT_LT(world.GetPosition(b).x, -1.5f);
}

TEST(PhysicsWorldTest, ChangingLayersRefiltersOverlappingShapes) {
    PhysicsWorld world;
    world.SetLayerCollision(1, 2, false);
    BodyDef def;
    BodyId a = world.CreateBody(def);
    def.mPosition = {0.5f, 0.f, 0.f};
    BodyId b = world.CreateBody(def);
    ShapeDef shape;
    shape.mLayer = 1;
    world.CreateShape(a, shape);
    shape.mLayer = 2;
    ShapeId shapeB = world.CreateShape(b, shape);
    // The bodies are 0.5 apart and overlap from the start, so only the layer filter keeps this
    // list empty.
    EXPECT_TRUE(StepAndCollect(world, 3).empty());

    // Nothing moves here, so the new contact can come only from the filter being applied again to
    // a pair that already overlaps. The SetLayerCollision call further down needs the same for
    // shapes that exist already.
    world.SetShapeLayer(shapeB, 1);
    EXPECT_EQ(world.GetShapeLayer(shapeB), 1);
    std::vector<ContactEvent> events = StepAndCollect(world, 3);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Names(events[0], a, b));

    // Apart again by layer, then together again through the matrix.
    world.SetShapeLayer(shapeB, 2);
    // These steps let the old contact end while the layers are apart. Without them the pair might
    // never have been seen as separate, and the last check needs a new begin.
    StepAndCollect(world, 2);
    world.SetLayerCollision(1, 2, true);
    EXPECT_EQ(StepAndCollect(world, 3).size(), 1u);
}

TEST(PhysicsWorldTest, BoxWallStopsACircleWithTheWallNormal) {
    PhysicsWorld world;
    BodyDef wallDef;
    wallDef.mType = BodyType::Static;
    wallDef.mPosition = {0.f, 0.5f, 3.f};
    wallDef.mRotation = Quaternion::Euler(0.f, 90.f, 0.f);  // long side now along x
    BodyId wall = world.CreateBody(wallDef);
    ShapeDef box;
    box.mKind = ShapeKind::Box;
    box.mSize = {0.5f, 1.f, 10.f};
    world.CreateShape(wall, box);
    // The ball is at x = 1 and not in line with the wall's centre at x = 0. A normal taken from
    // centre to centre would lean sideways, so the expected (0, 0, 1) holds only for the normal of
    // the wall's face.
    BodyId ball = Circle(world, {1.f, 0.5f, 0.f}, {0.f, 0.f, 3.f});

    std::vector<ContactEvent> events = StepAndCollect(world, 100);
    ASSERT_EQ(events.size(), 1u);
    ExpectNear(events[0].NormalFrom(ball), {0.f, 0.f, 1.f}, 1e-3f);
    // Turned by 90 degrees, the box is 0.5 thick along z, so its near face is at 3 - 0.25 = 2.75.
    // The ball's centre stops one radius before it, at 2.25.
    EXPECT_NEAR(events[0].mPoint.z, 2.75f, 0.05f);
    EXPECT_NEAR(world.GetPosition(ball).z, 2.25f, 0.05f);
    EXPECT_NEAR(world.GetPosition(ball).x, 1.f, 1e-3f);
}

TEST(PhysicsWorldTest, IdsOfDestroyedBodiesGoStale) {
    PhysicsWorld world;
    BodyId first = world.CreateBody(BodyDef{});
    ShapeId shape = world.CreateShape(first, ShapeDef{});
    EXPECT_TRUE(world.IsValid(first));
    EXPECT_FALSE(world.IsValid(BodyId{}));
    EXPECT_EQ(world.GetShapeBody(shape), first);

    world.DestroyBody(first);
    EXPECT_FALSE(world.IsValid(first));
    // Destroying a body takes its shapes along, so their ids go stale too.
    EXPECT_FALSE(world.IsValid(shape));
    EXPECT_EQ(world.BodyCount(), 0);

    BodyDef def;
    def.mPosition = {4.f, 0.f, 0.f};
    BodyId second = world.CreateBody(def);
    // An id is a slot index plus a generation. The same index comes back, and only the generation
    // tells the new body from the old one; without it the stale calls below would move and destroy
    // the second body.
    EXPECT_EQ(second.mIndex, first.mIndex);     // the slot is reused ...
    EXPECT_NE(second, first);                   // ... under a new generation
    world.SetPosition(first, {9.f, 9.f, 9.f});  // a stale id does nothing
    world.DestroyBody(first);
    EXPECT_TRUE(world.IsValid(second));
    EXPECT_EQ(world.GetPosition(second), (Vector3{4.f, 0.f, 0.f}));
    // Reading through a stale id gives the zero vector, not the position of the body now in that
    // slot.
    EXPECT_EQ(world.GetPosition(first), Vector3{});
}

TEST(PhysicsWorldTest, DestroyingDuringDeliveryWaitsForTheEndOfIt) {
    PhysicsWorld world;
    // Two bodies reach the middle one in the same step.
    BodyId middle = Circle(world, {0.f, 0.5f, 0.f}, {});
    BodyId fromLeft = Circle(world, {-1.5f, 0.5f, 0.f}, {2.f, 0.f, 0.f});
    BodyId fromRight = Circle(world, {1.5f, 0.5f, 0.f}, {-2.f, 0.f, 0.f});

    std::vector<ContactEvent> seen;
    // Each gap is 0.5 and closes at 2 units per second, so both touches come at about 0.25 s, near
    // step 13. The loop ends after the first delivery that brings events, so a size of 2 below
    // shows that both came from the same delivery; the limit of 60 ends the loop if no contact
    // ever comes.
    for (int i = 0; i < 60 && seen.empty(); ++i) {
        world.Step(kStep);
        world.DeliverContacts([&](const ContactEvent& e) {
            seen.push_back(e);
            EXPECT_TRUE(world.IsValid(middle));  // still there for the second event
            // Called from inside the callback, this only marks the body for removal. If it took
            // effect at once, the second event would name a dead body and be skipped, as the next
            // test shows for bodies destroyed before delivery.
            world.DestroyBody(middle);
            world.DestroyBody(middle);  // twice is harmless
        });
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(Names(seen[0], middle, fromLeft) || Names(seen[0], middle, fromRight));
    EXPECT_TRUE(Names(seen[1], middle, fromLeft) || Names(seen[1], middle, fromRight));
    EXPECT_FALSE(world.IsValid(middle));
    EXPECT_EQ(world.BodyCount(), 2);

    // The survivors go on without it and meet each other.
    world.SetVelocity(fromLeft, {1.f, 0.f, 0.f});
    world.SetVelocity(fromRight, {-1.f, 0.f, 0.f});
    std::vector<ContactEvent> later = StepAndCollect(world, 100);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_TRUE(Names(later[0], fromLeft, fromRight));
}

TEST(PhysicsWorldTest, EventsOfBodiesDestroyedBeforeDeliveryAreSkipped) {
    PhysicsWorld world;
    BodyId a = Circle(world, {0.f, 0.5f, 0.f}, {});
    Circle(world, {0.5f, 0.5f, 0.f}, {});
    world.Step(kStep);
    // Step leaves its events in Contacts() until they are delivered, which gives this test a
    // moment to destroy a body in between. Outside a delivery the destruction takes effect at
    // once.
    ASSERT_EQ(world.Contacts().size(), 1u);
    world.DestroyBody(a);
    int delivered = 0;
    world.DeliverContacts([&](const ContactEvent&) { ++delivered; });
    EXPECT_EQ(delivered, 0);
}

TEST(PhysicsWorldTest, DestroyingAShapeDuringDeliveryIsDeferredToo) {
    PhysicsWorld world;
    BodyDef def;
    BodyId a = world.CreateBody(def);
    ShapeId shape = world.CreateShape(a, ShapeDef{});
    def.mPosition = {0.5f, 0.f, 0.f};
    world.CreateShape(world.CreateBody(def), ShapeDef{});
    world.Step(kStep);
    world.DeliverContacts([&](const ContactEvent&) {
        world.DestroyShape(shape);
        // The id stays valid until DeliverContacts returns. Only the shape goes then; its body
        // lives on without one.
        EXPECT_TRUE(world.IsValid(shape));
    });
    EXPECT_FALSE(world.IsValid(shape));
    EXPECT_TRUE(world.IsValid(a));
    // Nothing left to touch.
    EXPECT_TRUE(StepAndCollect(world, 3).empty());
}

TEST(PhysicsWorldTest, BadValuesAreReportedAndReplaced) {
    // Declared before the world, so it captures every message the calls below produce.
    ScopedCapture log;
    PhysicsWorld world;
    BodyDef def;
    def.mMass = 0.f;
    BodyId body = world.CreateBody(def);
    EXPECT_FLOAT_EQ(world.GetMass(body), 1.f);

    ShapeDef shape;
    shape.mRadius = -1.f;
    shape.mLayer = 40;
    ShapeId id = world.CreateShape(body, shape);
    // The rejected shape values are replaced one by one and the shape is still created: radius -1
    // becomes 0.5 and layer 40 becomes 0.
    EXPECT_FLOAT_EQ(world.GetShapeDef(id).mRadius, 0.5f);
    EXPECT_EQ(world.GetShapeLayer(id), 0);

    ShapeDef flat;
    flat.mKind = ShapeKind::Box;
    flat.mSize = {0.f, 1.f, 1.f};
    EXPECT_EQ(world.GetShapeDef(world.CreateShape(body, flat)).mSize, Vector3::One());

    world.SetPosition(body, {std::nanf(""), 0.f, 0.f});
    // A NaN position is refused and the body stays at the origin. Let through, it would spread
    // into everything computed from that position.
    EXPECT_EQ(world.GetPosition(body), Vector3{});
    world.SetMass(body, -2.f);
    EXPECT_FLOAT_EQ(world.GetMass(body), 1.f);
    EXPECT_TRUE(world.CreateShape(BodyId{}, ShapeDef{}).IsNull());

    // Seven bad inputs were given above: mass 0, radius -1, layer 40, a box with a zero side, a
    // NaN position, mass -2 and a null body id. A new bad input in this test has to raise this
    // count.
    EXPECT_EQ(log->Count("", LogLevel::Error), 7);
    EXPECT_TRUE(log->Contains("body mass 0 is not above 0"));
    EXPECT_TRUE(log->Contains("layer 40 is outside 0..31"));
}

TEST(PhysicsWorldTest, PlaneMapsXZAndKeepsHeightAndRotation) {
    PhysicsWorld world;
    BodyDef def;
    def.mPosition = {1.f, 2.f, 3.f};
    def.mVelocity = {1.f, 5.f, -1.f};
    def.mRotation = Quaternion::Euler(0.f, 30.f, 0.f);
    BodyId body = world.CreateBody(def);
    world.CreateShape(body, ShapeDef{});
    // The y part of the start velocity, 5, is dropped. After one second x has gone from 1 to 2 and
    // z from 3 to 2, while the height is still 2.
    ExpectNear(world.GetVelocity(body), {1.f, 0.f, -1.f}, 1e-6f);
    for (int i = 0; i < 50; ++i) world.Step(kStep);  // one second
    ExpectNear(world.GetPosition(body), {2.f, 2.f, 2.f}, 1e-4f);
    EXPECT_EQ(world.GetRotation(body), def.mRotation);
}

namespace {

// A small generator of its own, so that both worlds below see the same numbers.
struct Numbers {
    // The state must not be 0, because shifts and xors of 0 give 0 again and the sequence would
    // never leave it.
    uint32_t state = 2463534242u;
    float Next(float lo, float hi) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The remainder lies in 0 .. 9999, so lo can be returned but the result stays below hi.
        // For example, Next(-3, 3) with a remainder of 5000 gives 0.
        return lo + (hi - lo) * static_cast<float>(state % 10000u) / 10000.f;
    }
};

Quaternion Yaw(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Up());
}

void ExpectSameBits(float a, float b, const char* what, int step, int body) {
    // Exact comparison of values with no tolerance. Two zeros of opposite sign count as equal, and
    // a NaN fails even against another NaN.
    EXPECT_EQ(a, b) << what << " of body " << body << " after step " << step;
}

}  // namespace

// Turning a body whose shapes are circles on its origin moves nothing in the plane; the world
// keeps such turns from Box2D. The simulation must still be, bit for bit, the one in which
// every turn placed the body where it stands (as turning did before): crowds turned every
// step in one world and placed in the other, with changes of body type, once with knock-backs
// fast enough to outgrow the broad-phase margins and once quiet.
TEST(PhysicsWorldTest, TurnsThatMoveNoShapeStepAsPlacingTheBodyDoes) {
    struct Case {
        const char* name;
        float knockSpeed;  // 0: no knock-backs
        float pull;        // towards the middle, per unit of distance
    };
    const Case cases[] = {{"fast knock-backs", 9.f, 0.5f}, {"quiet", 0.f, 0.05f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        constexpr int kBodies = 40;
        PhysicsWorld turned, placed;
        std::vector<BodyId> a, b;
        Numbers setup;
        const float speed = test.knockSpeed > 0.f ? 2.f : 0.3f;
        for (int i = 0; i < kBodies; ++i) {
            // Braces evaluate their items from left to right, so x is drawn before z with every
            // compiler. As arguments of a function call the order would be open.
            Vector3 at{setup.Next(-3.f, 3.f), 0.5f, setup.Next(-3.f, 3.f)};
            Vector3 v{setup.Next(-speed, speed), 0.f, setup.Next(-speed, speed)};
            // Bodies 0, 9, 18, 27 and 36 start as kinematic, so the crowd holds both kinds from
            // the first step.
            BodyType type = i % 9 == 0 ? BodyType::Kinematic : BodyType::Dynamic;
            float radius = setup.Next(0.2f, 0.45f);
            a.push_back(Circle(turned, at, v, type, 0, radius));
            b.push_back(Circle(placed, at, v, type, 0, radius));
            float mass = setup.Next(0.5f, 3.f);
            turned.SetMass(a.back(), mass);
            placed.SetMass(b.back(), mass);
        }
        Numbers run;
        for (int step = 0; step < 600; ++step) {
            for (int i = 0; i < kBodies; ++i) {
                // The one intended difference between the worlds: here a random turn, there a
                // placement on the spot. Every other call must be made on both, in the same order
                // and with the same values.
                turned.SetRotation(a[i], Yaw(run.Next(-180.f, 180.f)));
                placed.SetPosition(b[i], placed.GetPosition(b[i]));
                // Pull everyone to the middle, so that the crowd stays packed.
                Vector3 pull = turned.GetPosition(a[i]) * -test.pull;
                // Both worlds get the pull computed from the turned world's position. That is
                // exact, since any earlier difference has already ended the test. A body at x = 2
                // with a pull of 0.5 is accelerated by -1 along x; kinematic bodies ignore it.
                turned.AddForce(a[i], pull, ForceMode::Acceleration);
                placed.AddForce(b[i], pull, ForceMode::Acceleration);
            }
            if (test.knockSpeed > 0.f && step % 7 == 0) {
                // The cast cuts off the fraction, and the upper bound of 39.99 keeps the index
                // within 0 .. 39.
                int i = static_cast<int>(run.Next(0.f, kBodies - 0.01f));
                float k = test.knockSpeed;
                Vector3 v{run.Next(-k, k), 0.f, run.Next(-k, k)};
                turned.SetVelocity(a[i], v);
                placed.SetVelocity(b[i], v);
            }
            if (step % 11 == 0) {  // a unit entering or leaving the fight
                int i = static_cast<int>(run.Next(0.f, kBodies - 0.01f));
                BodyType type = turned.GetBodyType(a[i]) == BodyType::Dynamic ? BodyType::Kinematic
                                                                              : BodyType::Dynamic;
                turned.SetBodyType(a[i], type);
                placed.SetBodyType(b[i], type);
            }
            turned.Step(kStep);
            placed.Step(kStep);
            // The counts must agree before the loop below, which uses one index for both lists;
            // ASSERT leaves the test if they don't. The bodies were created in the same order in
            // both worlds, so their slot indices can be compared directly, and the events must
            // match in order as well.
            ASSERT_EQ(turned.Contacts().size(), placed.Contacts().size()) << "step " << step;
            for (size_t c = 0; c < turned.Contacts().size(); ++c) {
                EXPECT_EQ(turned.Contacts()[c].mBodyA.mIndex, placed.Contacts()[c].mBodyA.mIndex);
                EXPECT_EQ(turned.Contacts()[c].mBodyB.mIndex, placed.Contacts()[c].mBodyB.mIndex);
            }
            for (int i = 0; i < kBodies; ++i) {
                Vector3 pa = turned.GetPosition(a[i]), pb = placed.GetPosition(b[i]);
                Vector3 va = turned.GetVelocity(a[i]), vb = placed.GetVelocity(b[i]);
                ExpectSameBits(pa.x, pb.x, "x", step, i);
                ExpectSameBits(pa.z, pb.z, "z", step, i);
                ExpectSameBits(va.x, vb.x, "vx", step, i);
                ExpectSameBits(va.z, vb.z, "vz", step, i);
            }
            // Stops at the first step that differs. Later steps would only repeat the
            // consequences, with up to 160 messages each.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// A kept turn reaches Box2D as soon as a shape that turns with the body joins it.
TEST(PhysicsWorldTest, AKeptTurnAppliesToAShapeOffTheBodyOrigin) {
    PhysicsWorld world;
    BodyDef def;
    BodyId body = world.CreateBody(def);
    ShapeDef centred;
    centred.mRadius = 0.2f;
    world.CreateShape(body, centred);
    world.SetRotation(body, Yaw(90.f));  // turns +x to −z
    ShapeDef off;
    // After the turn this centre lies at (0, 0, -1), right on the probe. Had the turn been lost it
    // would be at (1, 0, 0), about 1.41 from the probe and beyond the radii's sum of 0.5. The
    // centred circle cannot cause the event either: it is 1 away and the radii add up to 0.4.
    off.mCenter = {1.f, 0.f, 0.f};
    off.mRadius = 0.3f;
    world.CreateShape(body, off);
    BodyId probe = Circle(world, {0.f, 0.f, -1.f}, {}, BodyType::Static, 0, 0.2f);
    std::vector<ContactEvent> events = StepAndCollect(world, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Names(events[0], body, probe));
}
