/*
 * Checks that component lookup by class on a GameObject and across the Scene agrees with
 * dynamic_cast. The small hierarchy covers a plain base, an interface whose subobject sits at a
 * different address, a final class and a class that is absent. The lookups run twice on the same
 * objects, so a remembered answer is tested as well as a first one.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"

using namespace Platform;

namespace {

// An interface beside Component, so that casting to it moves the pointer.
class Named {
public:
    virtual ~Named() = default;
    virtual int Id() const = 0;
};

class Base : public Component {
public:
    int mBaseValue = 1;
};
class Derived : public Base, public Named {
public:
    int Id() const override { return 7; }
};
class Other : public Component, public Named {
public:
    int Id() const override { return 9; }
};
class Leaf final : public Component {};

class ComponentCastTest : public ::testing::Test {
protected:
    // The scene is shared by the process, and leftover objects would be counted by the
    // FindObjectsOfType check.
    void TearDown() override { Scene::Active().Clear(); }
};

// Lookups by class must find exactly what dynamic_cast finds, the first time a pair of classes
// meets and every time after.
TEST_F(ComponentCastTest, LookupsFindWhatACastFinds) {
    GameObject* a = GameObject::Create("A");
    Derived* derived = a->AddComponent<Derived>();
    Leaf* leaf = a->AddComponent<Leaf>();
    GameObject* b = GameObject::Create("B");
    Other* other = b->AddComponent<Other>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first lookups" : "lookups after");
        EXPECT_EQ(a->GetComponent<Base>(), derived);
        EXPECT_EQ(a->GetComponent<Derived>(), derived);
        // The cast starts from Component*, as a lookup does, and yields the adjusted Named
        // pointer. Id() below goes through that pointer's vtable, so an unadjusted address would
        // not reach 7.
        EXPECT_EQ(a->GetComponent<Named>(), dynamic_cast<Named*>(static_cast<Component*>(derived)));
        EXPECT_EQ(a->GetComponent<Named>()->Id(), 7);
        EXPECT_EQ(a->GetComponent<Leaf>(), leaf);
        EXPECT_EQ(a->GetComponent<Transform>(), &a->transform());
        EXPECT_EQ(a->GetComponent<Other>(), nullptr);

        EXPECT_EQ(b->GetComponent<Named>(), dynamic_cast<Named*>(static_cast<Component*>(other)));
        EXPECT_EQ(b->GetComponent<Named>()->Id(), 9);
        EXPECT_EQ(b->GetComponent<Base>(), nullptr);
        EXPECT_EQ(b->GetComponent<Leaf>(), nullptr);
        // Asking for Component itself matches the transform, which comes before the added Other.
        EXPECT_EQ(b->GetComponent<Component>(), &b->transform());
    }
    std::vector<Named*> named = a->GetComponents<Named>();
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0]->Id(), 7);
    // One match on each object: the Derived on A and the Other on B.
    EXPECT_EQ(Scene::Active().FindObjectsOfType<Named>().size(), 2u);
    EXPECT_EQ(Scene::Active().FindObjectOfType<Base>(), derived);
}

}  // namespace
