/*
 * Checks the life of pooled objects: Get builds one from a registered template or hands out an
 * idle one, and Recycle hides it and files it as idle under its name. The templates count how
 * often they run, so an unchanged count after a Get proves reuse. The pool is a single shared
 * instance, which is why SetUp registers the templates and calls Init before each test. Further
 * tests cover missing assets, objects destroyed while idle, prefab aliases and the loss of the
 * pool's own root.
 */
#include <gtest/gtest.h>

#include "platform/Templates.h"
#include "platform/Transform.h"
#include "presentation/ObjectPool.h"
#include "support/HeadlessFixture.h"

namespace {

using Platform::GameObject;
using Platform::Templates;
using Platform::Transform;
using Platform::Vector3;
using Tandem::ObjectPool;

class ObjectPoolTest : public PylonTest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        builds = 0;
        for (const char* path : {"Particle/FxFly", "Units/FxFly", "Particle/Moved"}) {
            // The lambda runs long after the loop, so it copies the path pointer; the literal it
            // points to lives as long as the program.
            Templates::Register(path, [this, path](Transform* parent) {
                ++builds;
                GameObject* go = GameObject::Create("built", parent);
                // Compared as a string_view because comparing two const char pointers would
                // compare addresses, not text.
                if (std::string_view(path) == "Particle/Moved")
                    go->transform().SetLocalPosition({1, 2, 3});
                return go;
            });
        }
        pool().Init();
    }
    static ObjectPool& pool() { return ObjectPool::Instance(); }
    // Number of times a template ran in this test; a Get served from the idle set leaves it alone.
    int builds = 0;
};

TEST_F(ObjectPoolTest, RecycledObjectComesBackShownNamedAndReparented) {
    GameObject* parentA = GameObject::Create("A");
    GameObject* parentB = GameObject::Create("B");
    GameObject* fx = pool().Get("Particle", "FxFly", &parentA->transform(), true);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Name(), "FxFly(Clone)");
    EXPECT_EQ(fx->transform().Parent(), &parentA->transform());
    EXPECT_TRUE(fx->ActiveSelf());

    // With true the object is also moved under the pool's root; with false it would stay where it
    // is.
    EXPECT_EQ(pool().Recycle(fx, true), fx);
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(fx->transform().Parent(), pool().PoolTrans());
    EXPECT_EQ(pool().PoolTrans()->gameObject().Name(), "Pool");

    GameObject* again = pool().Get("Particle", "FxFly", &parentB->transform(), true);
    EXPECT_EQ(again, fx);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Name(), "FxFly(Clone)");
    EXPECT_EQ(again->transform().Parent(), &parentB->transform());
}

TEST_F(ObjectPoolTest, NoParentMeansThePool) {
    GameObject* fx = pool().Get("Particle/FxFly");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().Parent(), pool().PoolTrans());
}

// The idle set is keyed by the object's name, the last path segment plus "(Clone)". A request for
// Units/FxFly can therefore be answered by an object built from Particle/FxFly, so assets sharing
// a last segment must be interchangeable.
TEST_F(ObjectPoolTest, PathsWithTheSameLastSegmentShareOneIdleSet) {
    GameObject* fromParticle = pool().Get("Particle", "FxFly", nullptr, true);
    pool().Recycle(fromParticle, true);
    EXPECT_EQ(pool().IdleCount("FxFly(Clone)"), 1);
    GameObject* fromUnits = pool().Get("Units", "FxFly", nullptr, true);
    EXPECT_EQ(fromUnits, fromParticle);
    EXPECT_EQ(builds, 1);
}

TEST_F(ObjectPoolTest, ResetPosOffKeepsTheRecycledPose) {
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetPosition({10, 0, 0});
    // A new instance keeps the asset's own pose.
    GameObject* moved = pool().Get("Particle", "Moved", &parent->transform(), false);
    EXPECT_EQ(moved->transform().LocalPosition(), Vector3(1, 2, 3));

    moved->transform().SetPosition({4, 5, 6});
    pool().Recycle(moved, true);
    GameObject* again = pool().Get("Particle", "Moved", &parent->transform(), false);
    ASSERT_EQ(again, moved);
    // Re-parenting keeps the world position it had when it was recycled.
    Vector3 p = again->transform().Position();
    // Under a parent at (10, 0, 0) this world position means a local one of (-6, 5, 6); the
    // tolerance allows for rounding in that conversion.
    EXPECT_NEAR(p.x, 4, 1e-5);
    EXPECT_NEAR(p.y, 5, 1e-5);
    EXPECT_NEAR(p.z, 6, 1e-5);

    pool().Recycle(again, true);
    GameObject* reset = pool().Get("Particle", "Moved", &parent->transform(), true);
    EXPECT_EQ(reset->transform().LocalPosition(), Vector3::Zero());
}

// A second entry for the same object would let two later Gets hand it to two users at once, so the
// second Get must build another.
TEST_F(ObjectPoolTest, RecyclingTwiceKeepsOneIdleEntry) {
    GameObject* fx = pool().Get("Particle/FxFly");
    pool().Recycle(fx, true);
    pool().Recycle(fx, false);
    EXPECT_EQ(pool().IdleCount("FxFly(Clone)"), 1);
    EXPECT_EQ(pool().Get("Particle/FxFly"), fx);
    GameObject* second = pool().Get("Particle/FxFly");
    EXPECT_NE(second, fx);
    EXPECT_EQ(builds, 2);
}

TEST_F(ObjectPoolTest, RecycleWithoutResetLeavesTheObjectUnderItsParent) {
    GameObject* parent = GameObject::Create("P");
    GameObject* fx = pool().Get("Particle/FxFly", &parent->transform());
    pool().Recycle(fx, false);
    EXPECT_EQ(fx->transform().Parent(), &parent->transform());
    EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(ObjectPoolTest, MissingAssetIsReportedOnceAndGivesNothing) {
    EXPECT_EQ(pool().Get("Particle", "Nope", nullptr, true), nullptr);
    EXPECT_EQ(pool().Get("Particle", "Nope", nullptr, true), nullptr);
    EXPECT_EQ(log->Count("Failed Load Prefab from Particle/Nope", Platform::LogLevel::Error), 1);
    EXPECT_FALSE(log->Contains("Resource not found"));
}

// An idle object left under its parent dies with it. The frame lets the destruction take effect,
// after which the pool must neither count the object nor hand it out.
TEST_F(ObjectPoolTest, ObjectsDestroyedWithTheirParentAreSkipped) {
    GameObject* parent = GameObject::Create("P");
    GameObject* fx = pool().Get("Particle/FxFly", &parent->transform());
    pool().Recycle(fx, false);
    Platform::Object::Destroy(parent);
    Frames(1);
    EXPECT_EQ(pool().IdleCount("FxFly(Clone)"), 0);
    GameObject* fresh = pool().Get("Particle/FxFly");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(builds, 2);
}

TEST_F(ObjectPoolTest, RegisteredPrefabServesItsBareNameAndFirstRegistrationStays) {
    ObjectPool::Prefab first{"Alias", "Particle/Moved"};
    ObjectPool::Prefab second{"Alias", "Particle/FxFly"};
    pool().RegPrefab(nullptr);
    pool().RegPrefab(&first);
    pool().RegPrefab(&second);
    EXPECT_TRUE(log->Contains("ObjectPool RegPrefab null prefab"));
    EXPECT_TRUE(log->Contains("ObjectPool RegPrefab Alias Alias (GameObject)"));

    GameObject* go = pool().Get("Alias", nullptr, false);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Name(), "Alias(Clone)");
    // Only the Particle/Moved template sets this position, and the Get above passes false so that
    // the pose is not reset; that tells the two registrations apart.
    EXPECT_EQ(go->transform().LocalPosition(), Vector3(1, 2, 3));  // built from the first
}

TEST_F(ObjectPoolTest, ClearForgetsIdleObjectsWithoutDestroyingThem) {
    GameObject* fx = pool().Get("Particle/FxFly");
    pool().Recycle(fx, true);
    pool().Clear();
    EXPECT_EQ(pool().IdleCount("FxFly(Clone)"), 0);
    // Gives a destruction that was merely queued the chance to show before the check.
    Frames(1);
    EXPECT_FALSE(fx->IsPendingDestroy());
    EXPECT_NE(pool().Get("Particle/FxFly"), fx);
}

TEST_F(ObjectPoolTest, LostPoolObjectIsMadeAgain) {
    // Clearing the scene takes the pool's root with it, so PoolTrans must notice the loss and make
    // a new one instead of returning a dead transform.
    Platform::Scene::Active().Clear();
    Platform::Transform* trans = pool().PoolTrans();
    ASSERT_NE(trans, nullptr);
    EXPECT_EQ(trans->gameObject().Name(), "Pool");
}

}  // namespace
