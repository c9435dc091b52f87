/*
 * Checks a leaf's world position, rotation and scale after the leaf itself is moved or turned
 * under a root that is offset, turned and unevenly scaled. Each case reads the world values first,
 * applies its change, then compares new reads with values worked out from the matrix and the local
 * parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

using namespace Platform;

namespace {

// A move or turn of a transform's own keeps the world values it cannot change: what is read
// after it is still what the definitions give.
class TransformKeptValuesTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::Active().Clear(); }

    // Compares by component with a tolerance, since the two sides reach the value through
    // different float operations.
    static void ExpectSame(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

}  // namespace

TEST_F(TransformKeptValuesTest, AMoveOrTurnOfItsOwnLeavesEveryWorldValueTrue) {
    struct Case {
        const char* name;
        std::function<void(Transform& leaf)> change;
    };
    const std::vector<Case> cases = {
        {"local position",
         [](Transform& t) {
             t.SetLocalPosition({1, 2, 3});
         }},
        {"world position",
         [](Transform& t) {
             t.SetPosition({-2, 0.5f, 4});
         }},
        {"local rotation",
         [](Transform& t) {
             t.SetLocalEulerAngles({10, 50, 0});
         }},
        {"world rotation",
         [](Transform& t) {
             t.SetEulerAngles({0, -70, 20});
         }},
        {"turned and moved",
         [](Transform& t) {
             // Both orders of turn and move are tried, because the second change meets the world
             // values as the first one left them.
             t.SetLocalEulerAngles({0, 30, 0});
             t.SetLocalPosition({0, 0, -1});
         }},
        {"moved and turned",
         [](Transform& t) {
             t.SetLocalPosition({0, 0, -1});
             t.SetLocalEulerAngles({0, 30, 0});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* root = GameObject::Create("Root");
        GameObject* leaf = GameObject::Create("Leaf", &root->transform());
        root->transform().SetLocalPosition({1, 0, 0});
        root->transform().SetLocalEulerAngles({0, 90, 0});
        root->transform().SetLocalScale({2, 1, 2});
        Transform& t = leaf->transform();
        t.SetLocalPosition({0.5f, 0, 2});
        (void)t.Position(), (void)t.Rotation(), (void)t.LossyScale();  // kept from here on
        // Taken after the reads, so a difference can only come from the change under test.
        const uint64_t before = t.Version();

        test.change(t);

        EXPECT_NE(t.Version(), before);
        ExpectSame(t.Position(), t.LocalToWorld().MultiplyPoint({0, 0, 0}));
        // The parent's rotation goes on the left: the leaf's turn applies first, then the root's.
        const Quaternion expected = root->transform().LocalRotation() * t.LocalRotation();
        const Quaternion r = t.Rotation();
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1 instead of the components.
        EXPECT_NEAR(
            std::fabs(r.x * expected.x + r.y * expected.y + r.z * expected.z + r.w * expected.w),
            1.f, 1e-5f);
        // No case touches a scale, so this stays the root's (2, 1, 2) times the leaf's own,
        // component by component.
        ExpectSame(t.LossyScale(), Vector3::Scale(root->transform().LocalScale(), t.LocalScale()));
        // Removes this case's objects, so the next case starts with an empty scene; t must not be
        // used after this.
        Scene::Active().Clear();
    }
}
