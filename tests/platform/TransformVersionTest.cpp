/*
 * Checks the change counters of Transform next to the world values they vouch for. Version must
 * differ after a change to the transform or to one above it, and hold when nothing was really
 * changed; HierarchyEpoch follows changes of parent, and SubtreeEpoch follows changes to the set
 * of descendants. The tests read a value and a counter, make a change, then read both again,
 * because the reads decide which values are already kept when the change arrives. Expected values
 * are rebuilt from local parts and matrices.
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

// Transforms keep their world values until something moves them; the version tells consumers
// (the physics sync) whether anything did.
class TransformVersionTest : public ::testing::Test {
protected:
    // Keeps the objects of one test out of the next, also when a test stops early.
    void TearDown() override { Scene::Active().Clear(); }

    static void ExpectSame(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

}  // namespace

// The leaf is the one observed, but no case writes to it: every change is made on its parent or
// its root, so it must travel down to be noticed.
TEST_F(TransformVersionTest, EveryChangeAboveOrHereMovesTheVersionAndTheKeptValuesFollow) {
    struct Case {
        const char* name;
        std::function<void(Transform& root, Transform& mid, Transform& other)> change;
    };
    // Each entry gets the root, the middle and an unrelated object, and uses just the one or two
    // it needs; the leaf hangs under the middle throughout.
    const std::vector<Case> cases = {
        {"own local position",
         [](Transform&, Transform& mid, Transform&) {
             mid.SetLocalPosition({1, 2, 3});
         }},
        {"root position",
         [](Transform& root, Transform&, Transform&) {
             root.SetPosition({-2, 0, 5});
         }},
        {"root rotation",
         [](Transform& root, Transform&, Transform&) {
             root.SetLocalEulerAngles({0, 40, 10});
         }},
        {"root scale",
         [](Transform& root, Transform&, Transform&) {
             root.SetLocalScale({2, 0.5f, 3});
         }},
        {"mid turned to look somewhere",
         [](Transform&, Transform& mid, Transform&) {
             // LookAt changes the rotation of the middle, which also carries the leaf around,
             // since the leaf sits 0.5 to its side.
             mid.LookAt({4, 1, -3});
         }},
        {"re-parented, keeping the world pose",
         [](Transform&, Transform& mid, Transform& other) { mid.SetParent(&other, true); }},
        {"re-parented, keeping the local pose",
         [](Transform&, Transform& mid, Transform& other) { mid.SetParent(&other, false); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* root = GameObject::Create("Root");
        GameObject* mid = GameObject::Create("Mid", &root->transform());
        GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
        GameObject* other = GameObject::Create("Other");
        root->transform().SetLocalPosition({1, 0, 0});
        root->transform().SetLocalEulerAngles({0, 90, 0});
        other->transform().SetLocalPosition({0, 3, 0});
        // The new parent has a scale of 2 and an offset, so the two ways of re-parenting lead to
        // different local values.
        other->transform().SetLocalScale({2, 2, 2});
        mid->transform().SetLocalPosition({0, 0, 2});
        leaf->transform().SetLocalPosition({0.5f, 0, 0});
        Transform& t = leaf->transform();
        (void)t.Position(), (void)t.Rotation(), (void)t.LossyScale();  // kept from here on
        const uint64_t before = t.Version();

        test.change(root->transform(), mid->transform(), other->transform());

        // The version must move even for the case that keeps the world pose of the middle.
        EXPECT_NE(t.Version(), before);
        // The kept values are those the definitions give now.
        const Matrix4 world = t.LocalToWorld();
        ExpectSame(t.Position(), world.MultiplyPoint({0, 0, 0}));
        // Walks up from the leaf and puts each parent's rotation on the left, giving root * mid *
        // leaf. The parents are looked up after the change, so in the re-parenting cases the walk
        // goes through the new one.
        Quaternion expected = t.LocalRotation();
        for (Transform* p = t.Parent(); p; p = p->Parent())
            expected = p->LocalRotation() * expected;
        Quaternion r = t.Rotation();
        // Compares up to sign, as q and -q turn everything alike: the dot product of two unit
        // quaternions is 1 or -1 when they are the same rotation.
        EXPECT_NEAR(
            std::fabs(r.x * expected.x + r.y * expected.y + r.z * expected.z + r.w * expected.w),
            1.f, 1e-5f);
        Vector3 scale = t.LocalScale();
        // World scale is defined here as the plain product of the local scales. With the middle
        // under the other object and its local pose kept, that is (2, 2, 2) times one and one.
        for (Transform* p = t.Parent(); p; p = p->Parent())
            scale = Vector3::Scale(p->LocalScale(), scale);
        ExpectSame(t.LossyScale(), scale);
        // The pointers and t belong to this case only; the next one builds its objects anew.
        Scene::Active().Clear();
    }
}

// A change reaches down only as far as values were read since the last one; what is read
// later, after any mix of changes and reads above it, is still what the definitions give, and
// a version read before any of those changes differs.
TEST_F(TransformVersionTest, ChangesBetweenReadsStillReachEveryTransformBelow) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
    // Four levels deep, so that a read halfway down leaves some transforms current and others
    // still waiting for an earlier change.
    GameObject* deep = GameObject::Create("Deep", &leaf->transform());
    mid->transform().SetLocalPosition({0, 0, 2});
    leaf->transform().SetLocalPosition({0.5f, 0, 0});
    deep->transform().SetLocalPosition({0, 1, 0});
    Transform& t = deep->transform();
    // The position alone: reading it reads nothing above (a kept scale would).
    auto expectCurrent = [&t] {
        ExpectSame(t.Position(), t.LocalToWorld().MultiplyPoint({0, 0, 0}));
    };
    expectCurrent();
    // Collects each version read so far. Later ones are compared with all of them, not just the
    // last, so a version that came back to an earlier value would be caught.
    std::vector<uint64_t> seen = {t.Version()};
    // Several changes above with nothing read between them.
    root->transform().SetLocalPosition({3, 0, 0});
    root->transform().SetLocalEulerAngles({0, 30, 0});
    // Third change in a row with no read between. The chain below was already out of date after
    // the first, and the result must still include all three.
    mid->transform().SetLocalScale({2, 2, 2});
    expectCurrent();
    for (uint64_t v : seen) EXPECT_NE(t.Version(), v);
    seen.push_back(t.Version());
    // Only a transform halfway down read between two changes above.
    root->transform().SetLocalPosition({-1, 0, 4});
    (void)mid->transform().Position();
    // Mid was just read and is current, while leaf and deep still wait for the earlier change.
    // This change has to reach them past a transform in a different state.
    root->transform().SetLocalScale({1, 3, 1});
    // A change in the lower part of the chain, after the one at the top and again without a read
    // between.
    leaf->transform().SetLocalEulerAngles({10, 0, 0});
    expectCurrent();
    for (uint64_t v : seen) EXPECT_NE(t.Version(), v);
    seen.push_back(t.Version());
    // Moved under another parent after a change nobody read.
    GameObject* other = GameObject::Create("Other");
    other->transform().SetLocalPosition({0, 5, 0});
    root->transform().SetLocalPosition({7, 0, 0});
    // Keeps the local pose, so the root's pending move to x = 7 no longer matters to deep, while
    // the later move of the new parent does.
    leaf->transform().SetParent(&other->transform(), false);
    other->transform().SetLocalPosition({0, 6, 0});
    expectCurrent();
    for (uint64_t v : seen) EXPECT_NE(t.Version(), v);
    // Mid's scale of 2 and the root's (1, 3, 1) were left behind with the old parent and must not
    // show up here.
    Vector3 scale = t.LocalScale();
    for (Transform* p = t.Parent(); p; p = p->Parent())
        scale = Vector3::Scale(p->LocalScale(), scale);
    ExpectSame(t.LossyScale(), scale);
    // And nothing read, nothing changed: the version holds.
    const uint64_t now = t.Version();
    (void)t.Position();
    // A repeated read takes nothing but the kept value and must not count as a change.
    EXPECT_EQ(t.Version(), now);
}

TEST_F(TransformVersionTest, ReadingOrWritingTheSameValuesLeavesTheVersion) {
    GameObject* root = GameObject::Create("Root");
    GameObject* leaf = GameObject::Create("Leaf", &root->transform());
    root->transform().SetLocalPosition({1, 2, 3});
    Transform& t = leaf->transform();
    // Taken before the first read: working out the world values for the first time must not move
    // the version either.
    const uint64_t version = t.Version();
    (void)t.Position(), (void)t.Rotation(), (void)t.LossyScale();
    root->transform().SetLocalPosition({1, 2, 3});
    root->transform().SetLocalScale(Vector3::One());
    // With no turn or scale above, the round trip is exact: the leaf reads (1, 2, 3), and taking
    // the root's (1, 2, 3) off again gives the zero it already had.
    t.SetPosition(t.Position());
    root->transform().SetParent(nullptr);  // already a root
    EXPECT_EQ(t.Version(), version);
    // A sibling's move is none of its business.
    GameObject* sibling = GameObject::Create("Sibling", &root->transform());
    sibling->transform().SetLocalPosition({9, 9, 9});
    EXPECT_EQ(t.Version(), version);
    // Writing the other zero is a change.
    root->transform().SetLocalPosition({1, 2, 3});
    // Negative zero compares equal to zero, so a setter that skipped equal values with a plain ==
    // would miss this write. The version has to move all the same.
    leaf->transform().SetLocalPosition({-0.f, 0.f, 0.f});
    EXPECT_NE(t.Version(), version);
}

TEST_F(TransformVersionTest, ParentChangesAnywhereMoveTheHierarchyEpoch) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // The epoch is read without an object: one counter serves all hierarchies, so consumers can
    // tell from a single number whether any parent changed.
    const uint64_t epoch = Transform::HierarchyEpoch();
    a->transform().SetLocalPosition({1, 0, 0});
    // A move leaves the parents as they are, and so the epoch too.
    EXPECT_EQ(Transform::HierarchyEpoch(), epoch);
    b->transform().SetParent(&a->transform());
    EXPECT_NE(Transform::HierarchyEpoch(), epoch);
    const uint64_t after = Transform::HierarchyEpoch();
    // Setting the parent it already has must be recognized, or consumers would redo their work for
    // nothing.
    b->transform().SetParent(&a->transform());  // no change
    EXPECT_EQ(Transform::HierarchyEpoch(), after);
}

namespace {

// The subtree epoch moves on the changed transform and every ancestor, and nowhere else.
TEST_F(TransformVersionTest, SubtreeEpochMovesUpFromAChangeOnly) {
    GameObject* root = GameObject::Create("Root");
    GameObject* left = GameObject::Create("Left", &root->transform());
    GameObject* right = GameObject::Create("Right", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &left->transform());
    // Order of the entries: 0 root, 1 left, 2 right, 3 leaf.
    auto epochs = [&] {
        return std::vector<uint64_t>{
            root->transform().SubtreeEpoch(), left->transform().SubtreeEpoch(),
            right->transform().SubtreeEpoch(), leaf->transform().SubtreeEpoch()};
    };
    std::vector<uint64_t> before = epochs();
    // Marks the leaf directly, with no change of parent, to show the path upwards alone: leaf,
    // left, root.
    leaf->transform().TouchSubtree();
    std::vector<uint64_t> after = epochs();
    EXPECT_NE(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]) << "a sibling's subtree did not change";
    EXPECT_NE(after[3], before[3]);

    before = after;
    leaf->transform().SetParent(&right->transform());  // leaves one subtree, joins another
    after = epochs();
    // Left is no longer an ancestor once the leaf has moved, so the old chain of parents has to be
    // marked as well as the new one.
    EXPECT_NE(after[1], before[1]);
    EXPECT_NE(after[2], before[2]);
    EXPECT_NE(after[0], before[0]);

    before = after;
    leaf->transform().SetLocalPosition({1, 2, 3});  // a move changes no list of descendants
    // All four must hold, including the leaf's own: the subtree epoch is separate from the
    // version, which a move does change.
    EXPECT_EQ(epochs(), before);
}

// A move or turn of a transform's own keeps the world values it cannot change: what is read
// after it is still what the definitions give.
TEST_F(TransformVersionTest, AMoveOrTurnOfItsOwnLeavesEveryWorldValueTrue) {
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
             // The world rotation is set under a turned root, so it has to be converted to a local
             // one; the check below multiplies that back with the root's.
             t.SetEulerAngles({0, -70, 20});
         }},
        {"turned and moved",
         [](Transform& t) {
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
        // An uneven scale makes the leaf's offset stretch differently per axis: (0.5, 0, 2)
        // becomes (1, 0, 4) before the root's turn and offset apply.
        root->transform().SetLocalScale({2, 1, 2});
        Transform& t = leaf->transform();
        t.SetLocalPosition({0.5f, 0, 2});
        (void)t.Position(), (void)t.Rotation(), (void)t.LossyScale();  // kept from here on
        const uint64_t before = t.Version();

        test.change(t);

        EXPECT_NE(t.Version(), before);
        // The local origin sent through the matrix is the world position, worked out apart from
        // the kept one.
        ExpectSame(t.Position(), t.LocalToWorld().MultiplyPoint({0, 0, 0}));
        const Quaternion expected = root->transform().LocalRotation() * t.LocalRotation();
        const Quaternion r = t.Rotation();
        EXPECT_NEAR(
            std::fabs(r.x * expected.x + r.y * expected.y + r.z * expected.z + r.w * expected.w),
            1.f, 1e-5f);
        ExpectSame(t.LossyScale(), Vector3::Scale(root->transform().LocalScale(), t.LocalScale()));
        Scene::Active().Clear();
    }
}

}  // namespace
