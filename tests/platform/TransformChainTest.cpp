#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

using namespace Platform;

namespace {

// Has no behaviour; the search test tells markers apart by address alone.
class Marker : public Component {};

// World poses through parent chains, and the hierarchy activity that every pass of a frame
// asks for: both are computed without matrices or walks where they can be, and must give what
// the plain definitions give.
class TransformChainTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::Active().Clear(); }

    void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    // Root, middle, leaf with turns, offsets and uneven scales.
    std::vector<GameObject*> Chain() {
        GameObject* root = GameObject::Create("Root");
        GameObject* mid = GameObject::Create("Mid", &root->transform());
        GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
        root->transform().SetLocalPosition({1, 2, 3});
        root->transform().SetLocalEulerAngles({10, 30, -20});
        // An uneven scale above a turned child skews the space, so the chain cannot be folded into
        // one position, rotation and scale. A shortcut that tried would miss the matrix result.
        root->transform().SetLocalScale({2, 1, 0.5f});
        mid->transform().SetLocalPosition({-4, 0.5f, 2});
        mid->transform().SetLocalEulerAngles({0, -75, 5});
        mid->transform().SetLocalScale({1, 3, 1});
        leaf->transform().SetLocalPosition({0.25f, -1, 6});
        return {root, mid, leaf};
    }
};

TEST_F(TransformChainTest, PointsGoThroughTheChainAsTheMatricesSay) {
    std::vector<GameObject*> chain = Chain();
    Transform& mid = chain[1]->transform();
    Transform& leaf = chain[2]->transform();
    for (Vector3 local : {Vector3(0, 0, 0), Vector3(1, -2, 3), Vector3(-7, 0.5f, 11)}) {
        ExpectNear(mid.TransformPoint(local), mid.LocalToWorld().MultiplyPoint(local));
        // The way there and back must cancel out, which needs every scale in the chain to differ
        // from zero.
        ExpectNear(mid.InverseTransformPoint(mid.TransformPoint(local)), local);
        // Compares the inverse on its own, since a round trip alone would also pass if both
        // directions were wrong in matching ways.
        ExpectNear(mid.InverseTransformPoint(local),
                   mid.LocalToWorld().Inverse().MultiplyPoint(local));
    }
    // The leaf's local position is given in mid's space, so it goes through mid's matrix and not
    // the leaf's own.
    ExpectNear(leaf.Position(), mid.LocalToWorld().MultiplyPoint(leaf.LocalPosition()));
    leaf.SetPosition({3, 4, 5});
    ExpectNear(leaf.Position(), {3, 4, 5});
    // Rotations multiply from the root down and the scales take no part. The parts are compared
    // one by one, so the sign must agree too, although a quaternion and its negative stand for the
    // same turn.
    Quaternion world =
        chain[0]->transform().LocalRotation() * mid.LocalRotation() * leaf.LocalRotation();
    Quaternion got = leaf.Rotation();
    EXPECT_NEAR(got.x, world.x, 1e-5f);
    EXPECT_NEAR(got.y, world.y, 1e-5f);
    EXPECT_NEAR(got.z, world.z, 1e-5f);
    EXPECT_NEAR(got.w, world.w, 1e-5f);
}

TEST_F(TransformChainTest, AFlatScaleStillMapsBackAsTheMatrixDoes) {
    std::vector<GameObject*> chain = Chain();
    // A zero scale flattens the y axis, so the matrix has no true inverse and a round trip could
    // not succeed. The test asks only for the same answer as the matrix route.
    chain[1]->transform().SetLocalScale({1, 0, 1});
    Transform& mid = chain[1]->transform();
    Vector3 p(1, 2, 3);
    Vector3 expected = mid.LocalToWorld().Inverse().MultiplyPoint(p);
    ExpectNear(mid.InverseTransformPoint(p), expected);
}

// The walks skip the turn and scale steps of transforms that have none: a rotation or scale
// set back to the plain one must count as plain again, and a changed one as changed.
TEST_F(TransformChainTest, StepsFollowRotationAndScaleSetBackAndForth) {
    std::vector<GameObject*> chain = Chain();
    Transform& root = chain[0]->transform();
    Transform& mid = chain[1]->transform();
    const Vector3 p(1, -2, 3);
    auto expectAsMatrices = [&](const char* what) {
        SCOPED_TRACE(what);
        ExpectNear(mid.TransformPoint(p), mid.LocalToWorld().MultiplyPoint(p));
        ExpectNear(mid.InverseTransformPoint(p), mid.LocalToWorld().Inverse().MultiplyPoint(p));
        Quaternion world = root.LocalRotation() * mid.LocalRotation();
        Quaternion got = chain[2]->transform().Rotation();
        EXPECT_NEAR(got.x, world.x, 1e-5f);
        EXPECT_NEAR(got.y, world.y, 1e-5f);
        EXPECT_NEAR(got.z, world.z, 1e-5f);
        EXPECT_NEAR(got.w, world.w, 1e-5f);
    };
    root.SetLocalRotation(Quaternion::Identity());
    root.SetLocalScale(Vector3::One());
    expectAsMatrices("root set plain");
    root.SetLocalEulerAngles({0, 90, 0});
    root.SetLocalScale({1, 2, 1});
    expectAsMatrices("root turned and scaled again");
    mid.SetLocalScale({1, 0, 1});
    expectAsMatrices("mid flat");
    mid.SetLocalScale({1, 1, 1});
    mid.SetLocalRotation(Quaternion::Identity());
    expectAsMatrices("mid plain");
}

TEST_F(TransformChainTest, HierarchyActivityFollowsEveryFlagAndParentChange) {
    std::vector<GameObject*> chain = Chain();
    GameObject* root = chain[0];
    GameObject* leaf = chain[2];
    GameObject* other = GameObject::Create("Other");
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(chain[1]->ActiveInHierarchy());
    // Out from under the hidden root: active again; under a hidden parent: not.
    leaf->transform().SetParent(&other->transform());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    other->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // With no parent left, only the leaf's own flag counts, and that was never switched off.
    leaf->transform().SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    leaf->transform().SetParent(&chain[1]->transform());
    // mid is active itself but still lies under the hidden root, so the leaf is hidden through two
    // levels.
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    leaf->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // Switching off a child does not reach up to its parent.
    EXPECT_TRUE(chain[1]->ActiveInHierarchy());
    // A new object under a hidden parent starts inactive in the hierarchy.
    GameObject* late = GameObject::Create("Late", &leaf->transform());
    EXPECT_FALSE(late->ActiveInHierarchy());
}

TEST_F(TransformChainTest, ComponentsInChildrenAreFoundDepthFirstWithoutTheInactive) {
    std::vector<GameObject*> chain = Chain();
    GameObject* second = GameObject::Create("Second", &chain[0]->transform());
    Marker* deep = chain[2]->AddComponent<Marker>();
    Marker* near = second->AddComponent<Marker>();
    // Only direct children count: Mid and Second, but not Leaf below Mid.
    EXPECT_EQ(chain[0]->ChildObjectCount(), 2u);
    EXPECT_EQ(chain[0]->ChildObject(0), chain[1]);
    EXPECT_EQ(chain[0]->ChildObject(1), second);
    EXPECT_EQ(chain[0]->GetComponentInChildren<Marker>(), deep);  // the first child's line first
    chain[1]->SetActive(false);
    // With mid off, the whole branch under it is passed over, although the leaf's own flag is
    // still on.
    EXPECT_EQ(chain[0]->GetComponentInChildren<Marker>(), near);
    // The argument takes inactive objects in as well, which puts the first branch back in front.
    EXPECT_EQ(chain[0]->GetComponentInChildren<Marker>(true), deep);
    second->SetActive(false);
    // Both branches are off and the root carries no marker itself, so nothing is found.
    EXPECT_EQ(chain[0]->GetComponentInChildren<Marker>(), nullptr);
}

}  // namespace

// The activity of a whole tree is up to date before the first callback of a change runs, and
// an object switched off itself stays off while its parents come and go.
TEST_F(TransformChainTest, ActivityIsCurrentInCallbacksAndInnerSwitchesHold) {
    struct Watcher : Component {
        void OnEnable() override {
            GameObject* top = &gameObject();
            // Climbs from the parent to the root and notes what each reports at the moment of the
            // callback. For the sibling that gives two entries, mid and then root.
            while (top->transform().Parent()) {
                top = &top->transform().Parent()->gameObject();
                mSeen.push_back(top->ActiveInHierarchy());
            }
        }
        std::vector<bool> mSeen;
    };
    std::vector<GameObject*> chain = Chain();
    GameObject* root = chain[0];
    GameObject* mid = chain[1];
    GameObject* leaf = chain[2];
    GameObject* sibling = GameObject::Create("Sibling", &mid->transform());
    auto* watcher = sibling->AddComponent<Watcher>();
    root->SetActive(false);
    // Adding the watcher to an active object has already run OnEnable once, and those entries must
    // not mix with the ones to be checked.
    watcher->mSeen.clear();
    root->SetActive(true);
    // An update that set the flags object by object between callbacks could leave a false in here.
    EXPECT_EQ(watcher->mSeen, (std::vector<bool>{true, true}));

    mid->SetActive(false);
    root->SetActive(false);
    // Root's return must not wake mid, which was switched off by itself, nor anything below it.
    root->SetActive(true);
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_FALSE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(sibling->ActiveInHierarchy());
    // Switched off while already hidden by mid, so nothing visible changes now. The flag shows its
    // effect when mid returns: the sibling comes back and the leaf does not.
    leaf->SetActive(false);
    mid->SetActive(true);
    EXPECT_TRUE(sibling->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}
