/*
 * Checks the life of scene objects and components: callback order, activation through parents,
 * handles, frame order, lookup by path, world positions and reparenting. Probe adds a tagged line
 * to the shared gCalls list from each callback it overrides, and the tests compare the list with
 * the expected order. Object::Destroy only asks for destruction and FlushDestroyed carries it out,
 * so several tests look at the state on both sides of that call. The fixture clears the list
 * before each test and the active scene after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace Platform;

namespace {

std::vector<std::string> gCalls;

class Probe : public Component {
public:
    explicit Probe(std::string tag = "p") : mTag(std::move(tag)) {}
    void Awake() override { gCalls.push_back(mTag + ":Awake"); }
    void OnEnable() override { gCalls.push_back(mTag + ":OnEnable"); }
    void OnDisable() override { gCalls.push_back(mTag + ":OnDisable"); }
    void Start() override { gCalls.push_back(mTag + ":Start"); }
    void Update() override { gCalls.push_back(mTag + ":Update"); }
    void OnDestroy() override { gCalls.push_back(mTag + ":OnDestroy"); }
    std::string mTag;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    void TearDown() override { Scene::Active().Clear(); }
};

TEST_F(SceneTest, LifecycleRunsInEngineOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>("a");
    Scene::Active().Update();
    // The second pass shows that Start is not repeated while Update is.
    Scene::Active().Update();
    Object::Destroy(go);
    EXPECT_EQ(gCalls.back(), "a:Update") << "destruction waits for the end of the frame";
    Scene::Active().FlushDestroyed();
    std::vector<std::string> expected = {"a:Awake",  "a:OnEnable",  "a:Start",    "a:Update",
                                         "a:Update", "a:OnDisable", "a:OnDestroy"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(SceneTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("Parent");
    // Switched off before the child exists, so the component is added under an inactive hierarchy
    // and must get no callback yet.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Probe>("c");
    Scene::Active().Update();
    EXPECT_TRUE(gCalls.empty());
    parent->SetActive(true);
    // Awake was held back until now. Start is still missing because it waits for a pass.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(gCalls.back(), "c:OnDisable");
    // The parent's flag decides the activity in the hierarchy; the child's own flag is left as it
    // was.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(SceneTest, HandlesReadNullAfterDestruction) {
    GameObject* go = GameObject::Create("Gone");
    Probe* probe = go->AddComponent<Probe>();
    Handle<GameObject> hGo = go;
    Handle<Probe> hProbe = probe;
    EXPECT_EQ(hGo.Get(), go);
    Object::Destroy(go);
    EXPECT_TRUE(hGo) << "still alive until the end of the frame";
    Scene::Active().FlushDestroyed();
    EXPECT_FALSE(hGo);
    EXPECT_FALSE(hProbe);
    // A new object reusing the slot is not reachable through the old handle.
    GameObject* again = GameObject::Create("New");
    EXPECT_EQ(hGo.Get(), nullptr);
    // Shows that a fresh handle does reach the object, so the null above comes from the old handle
    // being out of date.
    EXPECT_EQ(Handle<GameObject>(again).Get(), again);
}

TEST_F(SceneTest, UpdatesRunInCreationOrderAndNewComponentsWaitAFrame) {
    class Spawner : public Component {
    public:
        void Update() override {
            gCalls.push_back("s:Update");
            // One spawn only, so the second pass has a fixed list to compare with.
            if (!mDone) {
                mDone = true;
                gameObject().AddComponent<Probe>("late");
            }
        }
        bool mDone = false;
    };
    GameObject::Create("1")->AddComponent<Probe>("one");
    GameObject::Create("2")->AddComponent<Spawner>();
    GameObject::Create("3")->AddComponent<Probe>("three");
    // Adding the probes has already logged their Awake and OnEnable; from here the list holds the
    // pass alone.
    gCalls.clear();
    Scene::Active().Update();
    // Awake and OnEnable run inside AddComponent, in the middle of the pass, while Start and
    // Update of the new component are put off.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"one:Start", "one:Update", "s:Update", "late:Awake",
                                                "late:OnEnable", "three:Start", "three:Update"}));
    gCalls.clear();
    Scene::Active().Update();
    // late runs after three although its object was created before that of three: the order
    // follows the creation of components, not of objects.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"one:Update", "s:Update", "three:Update",
                                                "late:Start", "late:Update"}));
}

TEST_F(SceneTest, FindByPathAndWorldTransforms) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    GameObject* btn = GameObject::Create("Btn", &panel->transform());
    root->transform().SetLocalPosition({1, 0, 0});
    root->transform().SetLocalEulerAngles({0, 90, 0});
    panel->transform().SetLocalPosition({0, 0, 2});
    EXPECT_EQ(Scene::Active().Find("Root/Panel/Btn"), btn);
    EXPECT_EQ(root->transform().Find("Panel/Btn"), &btn->transform());
    EXPECT_EQ(Scene::Active().Find("Root/Nope"), nullptr);
    EXPECT_EQ(btn->transform().Path(), "Root/Panel/Btn");
    // Btn has no offset of its own, so it sits at Panel's place: (0, 0, 2) turned by Root becomes
    // (2, 0, 0), and Root's (1, 0, 0) makes it (3, 0, 0).
    Vector3 p = btn->transform().Position();
    EXPECT_NEAR(p.x, 3.f, 1e-4f);  // +z rotated 90 degrees about y is +x
    EXPECT_NEAR(p.z, 0.f, 1e-4f);
    // Takes a world position, which must be turned back through the moved and rotated parents
    // before it is stored as a local one.
    btn->transform().SetPosition({5, 1, 5});
    Vector3 back = btn->transform().Position();
    EXPECT_NEAR(back.x, 5.f, 1e-4f);
    EXPECT_NEAR(back.y, 1.f, 1e-4f);
    EXPECT_NEAR(back.z, 5.f, 1e-4f);
}

TEST_F(SceneTest, ReparentingKeepsWorldPoseAndRefusesCycles) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform().SetLocalPosition({2, 0, 0});
    b->transform().SetLocalPosition({5, 0, 0});
    b->transform().SetParent(&a->transform());
    // b stays at world x = 5 under a parent at x = 2, so its local x becomes 5 - 2 = 3.
    EXPECT_NEAR(b->transform().LocalPosition().x, 3.f, 1e-4f);
    a->transform().SetParent(&b->transform());  // would be a cycle
    // The request is ignored and a keeps the parent it had, which is none.
    EXPECT_EQ(a->transform().Parent(), nullptr);
}

TEST_F(SceneTest, DestroyingParentDestroysChildren) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Probe>("child");
    Handle<GameObject> hChild = child;
    // Only the parent is named; the child has to go with it and still get its OnDestroy.
    Object::Destroy(parent);
    Scene::Active().FlushDestroyed();
    EXPECT_FALSE(hChild);
    EXPECT_EQ(gCalls.back(), "child:OnDestroy");
    EXPECT_EQ(Scene::Active().ObjectCount(), 0);
}

}  // namespace
