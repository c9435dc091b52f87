#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Collision.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace Platform;

namespace {

struct Hit {
    std::string receiver;
    std::string other;
    std::string collider;  // the other collider's object
    Vector3 point;
    Vector3 normal;
};

// Shared by all probes and emptied in SetUp, in the order the callbacks ran. Tests that depend on
// who heard look at the receiver name, not the index alone.
std::vector<Hit> gHits;

// Records every collision-enter it receives; may run an action on it.
class HitProbe : public Component {
public:
    void OnCollisionEnter(const Collision& c) override {
        // Recorded before the action runs, so the hit is kept even when the action deactivates or
        // destroys an object. A null object or collider is written as "?".
        gHits.push_back({Name(), c.gameObject ? c.gameObject->Name() : "?",
                         c.collider ? c.collider->Name() : "?", c.point, c.normal});
        if (mOnHit) mOnHit(c);
    }
    std::function<void(const Collision&)> mOnHit;
};

class PhysicsSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        gHits.clear();
        PhysicsSystem::Get().Reset();
    }
    void TearDown() override { Platform::PlatformState::Reset(); }

    static PhysicsSystem& Physics() { return PhysicsSystem::Get(); }

    // A unit: rigidbody and upright cylinder, with a probe.
    static GameObject* Unit(const std::string& name, Vector3 at, Vector3 velocity,
                            bool kinematic = false) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        Rigidbody* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        go->AddComponent<CylinderCollider>()->SetHeight(1.f);
        go->AddComponent<HitProbe>();
        body->SetVelocity(velocity);
        return go;
    }

    // Steps physics directly, without a frame, so no FixedUpdate runs in between.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics().FixedStep();
    }

    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

}  // namespace

TEST_F(PhysicsSystemTest, BothUnitsOfAContactHearOfItOnce) {
    GameObject* hero = Unit("Hero", {-2.f, 0.5f, 0.f}, {2.f, 0.f, 0.f});
    GameObject* enemy = Unit("Enemy", {2.f, 0.5f, 0.f}, {-2.f, 0.f, 0.f});
    // The units start 4 apart and touch at 1, closing at 4 per second: 0.75 seconds, about 38
    // steps. The remaining steps keep them in contact, which must not add records.
    Steps(100);

    ASSERT_EQ(gHits.size(), 2u);
    for (const Hit& h : gHits) {
        SCOPED_TRACE(h.receiver);
        EXPECT_EQ(h.other, h.receiver == "Hero" ? "Enemy" : "Hero");
        // The collider sits on the same object as its rigidbody here, so both names agree; with a
        // child collider they differ.
        EXPECT_EQ(h.collider, h.other);
        ExpectNear(h.point, {0.f, 0.5f, 0.f}, 0.1f);
        // From the other unit towards the receiver.
        ExpectNear(h.normal, {h.receiver == "Hero" ? -1.f : 1.f, 0.f, 0.f}, 1e-4f);
    }
    // The step moved the transforms, in the plane only.
    EXPECT_NEAR(hero->transform().Position().x, -0.5f, 0.05f);
    EXPECT_NEAR(enemy->transform().Position().x, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(hero->transform().Position().y, 0.5f);
}

TEST_F(PhysicsSystemTest, TheApplicationStepsPhysicsAfterFixedUpdate) {
    // A component that steers in FixedUpdate, as the units do.
    class Steer : public Component {
    public:
        void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity({0.f, 0.f, 3.f}); }
    };
    Application::Get().Reset();
    Time::Reset();
    PhysicsSystem::InstallHook();
    GameObject* go = Unit("Runner", {0.f, 0.f, 0.f}, {});
    go->AddComponent<Steer>();
    // One frame of exactly one step length gives one fixed step. The velocity starts at zero, so a
    // world step that ran before FixedUpdate would leave z at 0 instead of 0.06.
    Application::Get().Frame(Time::kFixedStep);
    // Set in this step's FixedUpdate and used by this step's world step.
    EXPECT_NEAR(go->transform().Position().z, 3.f * Time::kFixedStep, 1e-5f);
}

TEST_F(PhysicsSystemTest, KinematicBodyFollowsItsTransformAndPushes) {
    GameObject* pusher = Unit("Pusher", {-3.f, 0.5f, 0.f}, {}, true);
    GameObject* pushed = Unit("Pushed", {0.f, 0.5f, 0.f}, {});
    Steps(2);
    EXPECT_TRUE(gHits.empty());
    // Moved by the game, as a dragged or flying unit is.
    pusher->transform().SetPosition({-0.6f, 0.5f, 0.f});
    // The centres are now 0.6 apart, less than the 1 at which they touch, so this single step both
    // moves the body to its transform and reports the contact.
    Steps(1);
    ExpectNear(Physics().World().GetPosition(pusher->GetComponent<Rigidbody>()->Body()),
               {-0.6f, 0.5f, 0.f}, 1e-6f);
    ASSERT_EQ(gHits.size(), 2u);
    Steps(30);
    EXPECT_FLOAT_EQ(pusher->transform().Position().x, -0.6f);  // never pushed back
    // Full separation from a pusher at -0.6 is x = 0.4; the bound leaves room for a little
    // remaining overlap.
    EXPECT_GT(pushed->transform().Position().x, 0.3f);
}

TEST_F(PhysicsSystemTest, StaticCollidersStopUnitsAndHearOfTheHit) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0.f, 0.5f, 3.f});
    wall->AddComponent<BoxCollider>()->SetSize({10.f, 1.f, 0.5f});
    wall->AddComponent<HitProbe>();
    GameObject* unit = Unit("Unit", {0.f, 0.5f, 0.f}, {0.f, 0.f, 3.f});
    Steps(100);
    ASSERT_EQ(gHits.size(), 2u);
    // The wall has a collider but no rigidbody, so it counts only as a collider and still gets its
    // callback.
    EXPECT_EQ(Physics().RigidbodyCount(), 1);
    EXPECT_EQ(Physics().ColliderCount(), 2);
    for (const Hit& h : gHits) {
        if (h.receiver == "Unit") ExpectNear(h.normal, {0.f, 0.f, -1.f}, 1e-3f);
        if (h.receiver == "Wall") ExpectNear(h.normal, {0.f, 0.f, 1.f}, 1e-3f);
    }
    // The wall's near face is at 3 - 0.25 = 2.75, and the unit's radius of 0.5 stops its centre at
    // 2.25.
    EXPECT_NEAR(unit->transform().Position().z, 2.25f, 0.05f);
}

TEST_F(PhysicsSystemTest, ChildColliderBelongsToTheRigidbodyAbove) {
    GameObject* unit = GameObject::Create("Unit");
    unit->transform().SetPosition({-3.f, 0.f, 0.f});
    Rigidbody* body = unit->AddComponent<Rigidbody>();
    unit->AddComponent<HitProbe>();
    GameObject* model = GameObject::Create("Model", &unit->transform());
    // The offset puts the ball at height 0.5 and z = 1, on the target's line, while the unit's own
    // origin passes beside it. Local x is 0, so unit and model must share the same x after moving.
    model->transform().SetLocalPosition({0.f, 0.5f, 1.f});
    SphereCollider* ball = model->AddComponent<SphereCollider>();
    model->AddComponent<HitProbe>();
    Unit("Target", {0.f, 0.5f, 1.f}, {});

    body->SetVelocity({2.f, 0.f, 0.f});
    Steps(60);
    EXPECT_EQ(ball->AttachedRigidbody(), body);
    EXPECT_EQ(Physics().World().GetShapeBody(ball->Shape()), body->Body());
    // The collider's object and the rigidbody's both hear of it; the target sees the unit.
    std::vector<std::string> receivers;
    for (const Hit& h : gHits) {
        receivers.push_back(h.receiver);
        if (h.receiver == "Target") {
            EXPECT_EQ(h.other, "Unit");
            EXPECT_EQ(h.collider, "Model");
        }
    }
    // Sorted so that the check is on who heard, not on the order of the calls.
    std::sort(receivers.begin(), receivers.end());
    EXPECT_EQ(receivers, (std::vector<std::string>{"Model", "Target", "Unit"}));
    // The child went with its body.
    EXPECT_GT(unit->transform().Position().x, -1.5f);
    EXPECT_FLOAT_EQ(model->transform().Position().x, unit->transform().Position().x);
}

TEST_F(PhysicsSystemTest, ColliderWithoutItsRigidbodyTurnsStaticAndBack) {
    GameObject* unit = Unit("Unit", {0.f, 0.5f, 0.f}, {});
    Rigidbody* body = unit->GetComponent<Rigidbody>();
    CylinderCollider* shape = unit->GetComponent<CylinderCollider>();
    Steps(1);
    EXPECT_EQ(shape->AttachedRigidbody(), body);

    body->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(shape->AttachedRigidbody(), nullptr);
    // The shape outlives the switch: without an active rigidbody it hangs on a static body instead
    // of leaving the world.
    EXPECT_TRUE(Physics().World().IsValid(shape->Shape()));
    EXPECT_EQ(Physics().World().GetBodyType(Physics().World().GetShapeBody(shape->Shape())),
              BodyType::Static);

    body->SetEnabled(true);
    body->SetVelocity({1.f, 0.f, 0.f});
    Steps(50);
    EXPECT_EQ(shape->AttachedRigidbody(), body);
    // 50 steps of 0.02 seconds at speed 1 make 1 unit, so the body moves freely again once its
    // rigidbody is back.
    EXPECT_NEAR(unit->transform().Position().x, 1.f, 1e-3f);
}

TEST_F(PhysicsSystemTest, DisabledBehavioursStillHearOfHitsButInactiveObjectsDoNot) {
    GameObject* a = Unit("A", {-1.f, 0.5f, 0.f}, {2.f, 0.f, 0.f});
    // Disabling the probe does not stop its callback; an inactive object, in contrast, has no body
    // in the world at all.
    a->GetComponent<HitProbe>()->SetEnabled(false);
    GameObject* hidden = Unit("Hidden", {1.f, 0.5f, 3.f}, {});
    hidden->SetActive(false);
    Unit("B", {1.f, 0.5f, 0.f}, {});
    // The gap between A and B is 1 and closes at 2 per second, so they meet after about 25 of the
    // 40 steps.
    Steps(40);
    ASSERT_EQ(gHits.size(), 2u);
    EXPECT_TRUE(gHits[0].receiver == "A" || gHits[1].receiver == "A");
    EXPECT_EQ(Physics().RigidbodyCount(), 2);

    // Waking the hidden unit puts it into the world where it stands.
    GameObject* b = Scene::Active().Find("B");
    // Both are stopped so that B stays where the hidden unit is about to be aimed.
    b->GetComponent<Rigidbody>()->SetVelocity({});
    a->GetComponent<Rigidbody>()->SetVelocity({});
    hidden->transform().SetPosition(b->transform().Position() + Vector3{0.f, 0.f, 3.f});
    hidden->SetActive(true);
    // Activation registers the rigidbody at once, before any step.
    EXPECT_EQ(Physics().RigidbodyCount(), 3);
    hidden->GetComponent<Rigidbody>()->SetVelocity({0.f, 0.f, -3.f});
    // From 3 away the surfaces are 2 apart, which speed 3 covers in about 34 steps. The new pair
    // adds two records to the earlier two.
    Steps(60);
    ASSERT_EQ(gHits.size(), 4u);
    EXPECT_TRUE(gHits[2].receiver == "Hidden" || gHits[3].receiver == "Hidden");
}

TEST_F(PhysicsSystemTest, UnitsTakenOutOfPlayInACallbackAreSafe) {
    // Two attackers reach the middle unit in the same step; the first hit returns it to
    // the pool (deactivates it), the second hit then finds it out of play.
    GameObject* middle = Unit("Middle", {0.f, 0.5f, 0.f}, {});
    GameObject* left = Unit("Left", {-1.5f, 0.5f, 0.f}, {2.f, 0.f, 0.f});
    GameObject* right = Unit("Right", {1.5f, 0.5f, 0.f}, {-2.f, 0.f, 0.f});
    // Deactivates the object while the step's hits are still being delivered, so the second hit of
    // that step has to skip it but still reach its attacker.
    middle->GetComponent<HitProbe>()->mOnHit = [middle](const Collision&) {
        middle->SetActive(false);
    };
    Steps(40);
    int middleHeard = 0;
    for (const Hit& h : gHits) middleHeard += h.receiver == "Middle";
    EXPECT_EQ(middleHeard, 1);
    // One record from Middle, one from Left and one from Right.
    EXPECT_EQ(gHits.size(), 3u);  // both attackers hear of their hit
    EXPECT_EQ(Physics().RigidbodyCount(), 2);

    // Destroying in a callback: the object is gone after the frame, and so is its body.
    gHits.clear();
    // Destroy only marks the object: it still takes part in the rest of the steps, and
    // FlushDestroyed below removes it.
    left->GetComponent<HitProbe>()->mOnHit = [left](const Collision&) { Object::Destroy(left); };
    left->GetComponent<Rigidbody>()->SetVelocity({2.f, 0.f, 0.f});
    right->GetComponent<Rigidbody>()->SetVelocity({-2.f, 0.f, 0.f});
    Steps(60);
    EXPECT_EQ(gHits.size(), 2u);
    Scene::Active().FlushDestroyed();
    // Only Right remains, since Middle is still inactive and Left has been destroyed.
    EXPECT_EQ(Physics().RigidbodyCount(), 1);
    EXPECT_EQ(Physics().World().BodyCount(), 1);
}

TEST_F(PhysicsSystemTest, RaycastSeesNewMovedAndRelayeredColliders) {
    GameObject* slot = GameObject::Create("Slot");
    slot->SetLayer(7);
    slot->transform().SetPosition({2.f, 0.f, 0.f});
    BoxCollider* box = slot->AddComponent<BoxCollider>();
    box->SetSize({1.5f, 0.1f, 1.5f});
    Ray down({2.f, 10.f, 0.f}, {0.f, -1.f, 0.f});

    // Pickable at once, before any step.
    RaycastHit hit;
    // No step runs anywhere in this test, so each query has to pick up pending changes to layer,
    // transform and scale by itself.
    ASSERT_TRUE(Physics().Raycast(down, hit, 100.f, 1u << 7));
    EXPECT_EQ(hit.collider.Get(), box);
    ExpectNear(hit.point, {2.f, 0.05f, 0.f}, 1e-5f);
    EXPECT_NEAR(hit.distance, 9.95f, 1e-5f);

    slot->SetLayer(0);
    EXPECT_FALSE(Physics().Raycast(down, hit, 100.f, 1u << 7));
    slot->SetLayer(7);
    slot->transform().SetPosition({5.f, 0.f, 0.f});
    // At x = 5 the box spans 4.25 to 5.75, away from the ray at x = 2.
    EXPECT_FALSE(Physics().Raycast(down, hit, 100.f, 1u << 7));
    slot->transform().SetLocalScale({5.f, 1.f, 1.f});  // now 7.5 wide: reaches past x = 2
    EXPECT_TRUE(Physics().Raycast(down, hit, 100.f, 1u << 7));

    box->SetEnabled(false);
    EXPECT_FALSE(Physics().Raycast(down, hit, 100.f, kAllLayers));
    box->SetEnabled(true);
    EXPECT_EQ(Physics().RaycastAll(down, 100.f, kAllLayers).size(), 1u);
    Object::Destroy(slot);
    Scene::Active().FlushDestroyed();
    EXPECT_FALSE(Physics().Raycast(down, hit, 100.f, kAllLayers));
    EXPECT_FALSE(hit.collider);  // the kept hit reads as absent
}

TEST_F(PhysicsSystemTest, GrowingAColliderKeepsItsContact) {
    GameObject* a = Unit("A", {0.f, 0.5f, 0.f}, {});
    Unit("B", {0.9f, 0.5f, 0.f}, {});
    // Centres 0.9 apart overlap by 0.1 from the start, so the contact begins in these steps.
    Steps(2);
    ASSERT_EQ(gHits.size(), 2u);
    for (int i = 1; i <= 10; ++i) {
        // The scale goes from 1.05 to 1.5 and ends at a radius of 0.5 * 1.5 = 0.75. The shape has
        // to be resized in place: a shape made anew would begin a new contact and add records.
        a->transform().SetLocalScale(Vector3::One() * (1.f + 0.05f * i));
        Steps(1);
    }
    EXPECT_EQ(gHits.size(), 2u);
    EXPECT_NEAR(Physics().World().GetShapeDef(a->GetComponent<CylinderCollider>()->Shape()).mRadius,
                0.75f, 1e-5f);
}

TEST_F(PhysicsSystemTest, BadSettingsAreRefusedWithAnError) {
    // Has to exist before the bad calls so that their errors are captured.
    ScopedCapture log;
    GameObject* unit = Unit("Unit", {}, {});
    Rigidbody* body = unit->GetComponent<Rigidbody>();
    body->SetMass(-1.f);
    // A refused value leaves the old one in place, here the default mass of 1.
    EXPECT_FLOAT_EQ(body->Mass(), 1.f);
    body->SetMass(4.f);
    EXPECT_FLOAT_EQ(Physics().World().GetMass(body->Body()), 4.f);
    CylinderCollider* shape = unit->GetComponent<CylinderCollider>();
    shape->SetRadius(0.f);
    EXPECT_FLOAT_EQ(shape->Radius(), 0.5f);
    // One error for the mass and one for the radius; the valid mass of 4 logs none.
    EXPECT_EQ(log->Count("", LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains("mass -1 of 'Unit' is not above 0"));
}

// Bodies and colliders are brought up to date only when their transforms changed; a change
// above them (a parent moved or scaled, a unit re-parented) is such a change.
TEST_F(PhysicsSystemTest, ChangesAboveBodiesAndCollidersReachTheWorld) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* unit = Unit("Unit", {}, {}, true);
    // With false the local pose is kept, so the unit takes on its parent's position and scale. It
    // is kinematic, so its body follows the transform.
    unit->transform().SetParent(&holder->transform(), false);
    GameObject* slot = GameObject::Create("Slot");
    slot->AddComponent<BoxCollider>()->SetSize({1.f, 1.f, 1.f});
    GameObject* other = GameObject::Create("Other");
    other->transform().SetPosition({-5.f, 0.f, 0.f});
    Steps(1);
    BodyId body = unit->GetComponent<Rigidbody>()->Body();
    ShapeId unitShape = unit->GetComponent<CylinderCollider>()->Shape();
    ShapeId slotShape = slot->GetComponent<BoxCollider>()->Shape();

    holder->transform().SetPosition({2.f, 0.f, 1.f});
    Steps(1);
    ExpectNear(Physics().World().GetPosition(body), {2.f, 0.f, 1.f}, 1e-6f);

    holder->transform().SetLocalScale({2.f, 2.f, 2.f});
    Steps(1);
    // The holder's scale of 2 doubles the default radius of 0.5.
    EXPECT_NEAR(Physics().World().GetShapeDef(unitShape).mRadius, 1.f, 1e-6f);

    unit->transform().SetParent(&other->transform(), false);
    Steps(1);
    ExpectNear(Physics().World().GetPosition(body), {-5.f, 0.f, 0.f}, 1e-6f);
    // Leaving the scaled holder brings the radius back to 0.5, since the new parent has scale 1.
    EXPECT_NEAR(Physics().World().GetShapeDef(unitShape).mRadius, 0.5f, 1e-6f);

    // A static collider follows its parent as well.
    slot->transform().SetParent(&holder->transform(), false);
    Steps(1);
    BodyId slotBody = Physics().World().GetShapeBody(slotShape);
    ExpectNear(Physics().World().GetPosition(slotBody), {2.f, 0.f, 1.f}, 1e-6f);
    holder->transform().SetPosition({0.f, 0.f, 4.f});
    Steps(1);
    // The body is looked up again from the shape, so the check does not rely on the static body
    // keeping its id.
    ExpectNear(Physics().World().GetPosition(Physics().World().GetShapeBody(slotShape)),
               {0.f, 0.f, 4.f}, 1e-6f);
}

// A collider takes the rigidbody that is in play nearest above it, and looks again when one
// comes, goes or the hierarchy changes.
TEST_F(PhysicsSystemTest, ColliderFindsItsOwnerAgainWhenRigidbodiesComeAndGo) {
    GameObject* top = GameObject::Create("Top");
    Rigidbody* topBody = top->AddComponent<Rigidbody>();
    GameObject* mid = GameObject::Create("Mid", &top->transform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
    // The collider has no rigidbody on its own object, so it has to search upwards past Mid, which
    // has none yet, to Top.
    auto* collider = leaf->AddComponent<SphereCollider>();
    Steps(1);
    EXPECT_EQ(collider->AttachedRigidbody(), topBody);

    Rigidbody* midBody = mid->AddComponent<Rigidbody>();
    Steps(1);
    // Mid is nearer than Top, so its new rigidbody takes the collider over.
    EXPECT_EQ(collider->AttachedRigidbody(), midBody);

    midBody->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(collider->AttachedRigidbody(), topBody);

    // Cuts Mid and Leaf off from Top while Mid's rigidbody is disabled, which leaves no active one
    // above the collider.
    mid->transform().SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);  // a static collider now
    EXPECT_EQ(Physics().World().GetBodyType(Physics().World().GetShapeBody(collider->Shape())),
              BodyType::Static);

    midBody->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(collider->AttachedRigidbody(), midBody);
    // Destroys only the component. Mid and Leaf live on, and the collider must let go of the
    // removed rigidbody.
    Object::Destroy(midBody);
    Scene::Active().FlushDestroyed();
    Steps(1);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
}

// A collider left alone since its last sync keeps its shape as it is; a move to another body
// that keeps the world pose, or a new layer on a unit's own collider, still reaches the world.
TEST_F(PhysicsSystemTest, SettledCollidersFollowAMoveToAnotherBodyAndANewLayer) {
    GameObject* first = Unit("First", {1.f, 0.f, 0.f}, {}, true);
    GameObject* second = Unit("Second", {1.f, 0.f, 0.f}, {}, true);
    GameObject* part = GameObject::Create("Part", &first->transform());
    auto* collider = part->AddComponent<SphereCollider>();
    Steps(3);
    ASSERT_EQ(collider->AttachedRigidbody(), first->GetComponent<Rigidbody>());
    const ShapeId settled = collider->Shape();
    Steps(2);
    EXPECT_EQ(collider->Shape(), settled);

    part->transform().SetParent(&second->transform());  // the same world pose
    Steps(1);
    EXPECT_EQ(collider->AttachedRigidbody(), second->GetComponent<Rigidbody>());
    EXPECT_EQ(Physics().World().GetShapeBody(collider->Shape()),
              second->GetComponent<Rigidbody>()->Body());

    auto* own = first->GetComponent<CylinderCollider>();
    first->SetLayer(5);
    Steps(1);
    EXPECT_EQ(Physics().World().GetShapeLayer(own->Shape()), 5);
    first->transform().SetLocalScale({2.f, 1.f, 2.f});
    Steps(1);
    EXPECT_NEAR(Physics().World().GetShapeDef(own->Shape()).mRadius, 1.f, 1e-6f);
}

// Units coming and going leave the others' shapes as they are, but a unit whose rigidbody went
// out of play and came back between two steps has a new body, which its collider must join.
TEST_F(PhysicsSystemTest, AUnitsColliderFollowsItsRigidbodyThroughOthersComingAndGoing) {
    GameObject* unit = Unit("Unit", {0.f, 0.5f, 0.f}, {});
    auto* shape = unit->GetComponent<CylinderCollider>();
    Rigidbody* body = unit->GetComponent<Rigidbody>();
    Steps(1);
    const ShapeId first = shape->Shape();

    GameObject* passer = Unit("Passer", {5.f, 0.5f, 0.f}, {});
    Steps(1);
    EXPECT_EQ(shape->Shape(), first);
    passer->GetComponent<Rigidbody>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(shape->Shape(), first);

    body->SetEnabled(false);
    body->SetEnabled(true);
    Steps(1);
    ASSERT_TRUE(Physics().World().IsValid(shape->Shape()));
    EXPECT_EQ(Physics().World().GetShapeBody(shape->Shape()), body->Body());
    EXPECT_EQ(shape->AttachedRigidbody(), body);

    // It still collides: pushed by a kinematic unit moving into it, and told of the hit.
    Unit("Pusher", {-2.f, 0.5f, 0.f}, {3.f, 0.f, 0.f}, true);
    gHits.clear();
    Steps(50);
    EXPECT_GT(unit->transform().Position().x, 0.5f);
    EXPECT_TRUE(std::any_of(gHits.begin(), gHits.end(), [](const Hit& h) {
        return h.receiver == "Unit" && h.other == "Pusher";
    }));
}
