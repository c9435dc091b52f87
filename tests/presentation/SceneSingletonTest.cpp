/*
 * Checks how a scene singleton is made on first lookup, found when it already sits in the scene,
 * kept single when a second copy arrives and replaced after its object is destroyed, then how
 * DebugMgr runs its entries. The active scene is shared between tests, so each one has to leave it
 * empty: the fixture does that in TearDown, and the DebugMgr test, which has no fixture, clears
 * the scene itself.
 */
#include <gtest/gtest.h>

#include "core/CoDelegator.h"
#include "core/ZrSceneSingleton.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "presentation/DebugMgr.h"

using namespace Tandem;
using Platform::GameObject;
using Platform::Scene;

namespace {

class Counted : public ZrSceneSingleton<Counted> {
public:
    // Static, so the count outlives any single instance and can show that a replacement object was
    // initialised as well.
    static inline int sInits = 0;

protected:
    void InitSingleton() override { ++sInits; }
};

class SceneSingletonTest : public ::testing::Test {
protected:
    // Without this reset the exact counts below would depend on which tests ran earlier.
    void SetUp() override { Counted::sInits = 0; }
    void TearDown() override { Scene::Active().Clear(); }
};

TEST_F(SceneSingletonTest, FirstLookupCreatesNamedObjectAndInitialisesOnce) {
    Platform::ScopedCapture log;
    CoDelegator* host = CoDelegator::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Name(), "CoDelegator");
    EXPECT_EQ(Scene::Active().Find("CoDelegator"), &host->gameObject());
    EXPECT_EQ(CoDelegator::Instance(), host);

    Counted* c = Counted::Instance();
    EXPECT_EQ(Counted::Instance(), c);
    EXPECT_EQ(Counted::sInits, 1);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
}

TEST_F(SceneSingletonTest, ExistingComponentIsFoundNotDuplicated) {
    GameObject* go = GameObject::Create("Holder");
    Counted* placed = go->AddComponent<Counted>();  // wakes and resolves itself
    EXPECT_EQ(Counted::Instance(), placed);
    EXPECT_EQ(Counted::sInits, 1);
    EXPECT_EQ(Scene::Active().ObjectCount(), 1);
}

TEST_F(SceneSingletonTest, SecondComponentDestroysItselfWithThreeErrors) {
    GameObject* first = GameObject::Create("DebugA");
    DebugMgr* keep = first->AddComponent<DebugMgr>();
    // Capture starts after the first component is in place, so the three errors counted below come
    // from the second one alone.
    Platform::ScopedCapture log;
    GameObject* second = GameObject::Create("DebugB");
    // A handle can still be tested once the object is gone; the raw pointer would then dangle.
    Platform::Handle<GameObject> hSecond = second;
    second->AddComponent<DebugMgr>();
    Scene::Active().FlushDestroyed();
    EXPECT_FALSE(hSecond);
    EXPECT_EQ(DebugMgr::Instance(), keep);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 3);
    EXPECT_TRUE(
        log->Contains("ZrSceneSingleton this:DebugB (DebugMgr), Instance:DebugA (DebugMgr)"));
    EXPECT_TRUE(log->Contains("ZrSceneSingleton this.name:DebugB, Instance:DebugA"));
    EXPECT_TRUE(log->Contains("has instance destory typename:DebugMgr, name:DebugB"));
}

TEST_F(SceneSingletonTest, DestroyedInstanceIsReplacedAndInitialisedAgain) {
    Counted* c = Counted::Instance();
    Platform::Object::Destroy(&c->gameObject());
    Scene::Active().FlushDestroyed();
    Counted* again = Counted::Instance();
    ASSERT_NE(again, nullptr);
    // One initialisation for the first object and one for its replacement. The count tells them
    // apart where an address might not, since a new object can land where the old one was.
    EXPECT_EQ(Counted::sInits, 2);
}

TEST(DebugMgrTest, RegistrationKeepsOrderAndRunsByLabelOrKey) {
    DebugMgr* d = DebugMgr::Instance();
    int runs = 0;
    d->AddDebugMenu("Up", [&] { runs += 1; });
    d->AddDebugMenu("满级-V", "V", [&] { runs += 10; });
    d->DebugForever([] { return std::string("info"); });
    EXPECT_FALSE(d->IsDebug());
    EXPECT_TRUE(d->RunMenu("满级-V"));
    EXPECT_TRUE(d->RunKey("V"));
    EXPECT_TRUE(d->RunMenu("Up"));
    EXPECT_FALSE(d->RunMenu("Nope"));
    EXPECT_FALSE(d->RunKey(""));
    // 10 by label, 10 by key and 1 for "Up" make 21; the lookups that fail add nothing.
    EXPECT_EQ(runs, 21);
    EXPECT_EQ(d->TriangleLabelFontSize(2500), 32);
    EXPECT_EQ(d->TriangleLabelColor(2500), (Platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(d->TriangleLabelFontSize(1999), 31);
    EXPECT_EQ(d->TriangleLabelColor(1999), (Platform::Color{1, 1, 1, 1}));
    // The menu callbacks refer to the local runs, so the scene is cleared before this function
    // returns.
    Scene::Active().Clear();
}

}  // namespace
