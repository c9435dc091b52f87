/*
 * Tests how the scene chooses and orders the components it calls in its Update and FixedUpdate
 * passes. Small component classes override different hooks and append "tag:Hook" to gCalls, so a
 * pass is checked by comparing that list with the expected one. The tests cover which hooks are
 * detected, when Start runs, and what enabling, disabling, adding or destroying does before,
 * between and during passes. Destruction has two stages: a pass may skip the component at once,
 * but its handle is checked only after FlushDestroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace Platform;

namespace {

// Shared by all the components, so the order between different objects can be seen. It is emptied
// in SetUp and by UpdatePass; a test that calls FixedUpdate directly clears it itself.
std::vector<std::string> gCalls;

// Records its Start, Update and FixedUpdate; an action may run inside its Update.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : mTag(std::move(tag)) {}
    void Start() override { gCalls.push_back(mTag + ":Start"); }
    void Update() override {
        gCalls.push_back(mTag + ":Update");
        if (mOnUpdate) mOnUpdate();
    }
    void FixedUpdate() override { gCalls.push_back(mTag + ":Fixed"); }
    std::string mTag;
    // Runs after the Update entry is recorded, so a component that disables itself here still
    // shows up in that pass.
    std::function<void()> mOnUpdate;
};

// Only the frame update.
class UpdateOnly : public Component {
public:
    explicit UpdateOnly(std::string tag) : mTag(std::move(tag)) {}
    void Update() override { gCalls.push_back(mTag + ":Update"); }
    std::string mTag;
};

// Only Start.
class StartOnly : public Component {
public:
    void Start() override { gCalls.push_back("start-only:Start"); }
};

// No frame hook at all.
class Inert : public Component {
public:
    void OnEnable() override { gCalls.push_back("inert:OnEnable"); }
};

// Inherits its Update from a base that overrides it.
class Derived : public UpdateOnly {
public:
    Derived() : UpdateOnly("derived") {}
};

// Overrides Update where the check cannot see it.
class Hidden : public Component {
protected:
    void Update() override { gCalls.push_back("hidden:Update"); }
};

class ScenePassTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    // The active scene outlives the test, and objects left in it would join the next test's
    // passes.
    void TearDown() override { Scene::Active().Clear(); }

    static Recorder* Make(const std::string& tag) {
        return GameObject::Create(tag)->AddComponent<Recorder>(tag);
    }
    // The calls of one Update pass.
    static std::vector<std::string> UpdatePass() {
        // Drops earlier entries so that the result holds this pass alone. It is returned as a
        // copy, which later passes leave unchanged.
        gCalls.clear();
        Scene::Active().Update();
        return gCalls;
    }
};

}  // namespace

TEST_F(ScenePassTest, HooksAreTakenFromTheClassAndHiddenOnesCount) {
    // The masks are compared whole, so a hook reported without an override fails as well as one
    // that is missed.
    EXPECT_EQ(Component::HooksOf<Recorder>(),
              Component::kHookStart | Component::kHookUpdate | Component::kHookFixedUpdate);
    EXPECT_EQ(Component::HooksOf<UpdateOnly>(), Component::kHookUpdate);
    EXPECT_EQ(Component::HooksOf<Derived>(), Component::kHookUpdate);
    EXPECT_EQ(Component::HooksOf<StartOnly>(), Component::kHookStart);
    EXPECT_EQ(Component::HooksOf<Inert>(), 0);
    // A protected override is not visible from outside: it is visited all the same.
    EXPECT_EQ(Component::HooksOf<Hidden>() & Component::kHookUpdate, Component::kHookUpdate);
    GameObject::Create("H")->AddComponent<Hidden>();
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"hidden:Update"}));
}

TEST_F(ScenePassTest, OnlyComponentsWithAHookAreListedAndStartOnlyOnesLeaveAfterStart) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Inert>();
    go->AddComponent<StartOnly>();
    go->AddComponent<Derived>();
    // Inert has no pass hook and is not listed, which leaves StartOnly and Derived.
    EXPECT_EQ(Scene::Active().UpdatePassSize(), 2);  // the start-only one until it started
    // StartOnly is listed here too, because either kind of pass may be the first to start it. Once
    // the Update pass has done so, it leaves both lists: Update goes from 2 to 1 and Fixed from 1
    // to 0.
    EXPECT_EQ(Scene::Active().FixedPassSize(), 1);
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"start-only:Start", "derived:Update"}));
    EXPECT_EQ(Scene::Active().UpdatePassSize(), 1);
    EXPECT_EQ(Scene::Active().FixedPassSize(), 0);
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"derived:Update"}));
}

TEST_F(ScenePassTest, StartComesInTheFirstPassThatReachesAComponentInCreationOrder) {
    Make("a");
    GameObject::Create("S")->AddComponent<StartOnly>();
    Make("b");
    gCalls.clear();
    Scene::Active().FixedUpdate();
    // There is no separate start phase: each component gets Start and then its own FixedUpdate
    // before the next one is reached. The Update pass that follows shows no second Start.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Start", "a:Fixed", "start-only:Start", "b:Start",
                                                "b:Fixed"}));
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"a:Update", "b:Update"}));
}

TEST_F(ScenePassTest, InactiveObjectsLeaveThePassesAndComeBackInCreationOrder) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Recorder* c = Make("c");
    // Uses up the Start calls, so the lists below hold only Update entries.
    UpdatePass();  // all started
    b->gameObject().SetActive(false);
    EXPECT_EQ(Scene::Active().UpdatePassSize(), 2);
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"a:Update", "c:Update"}));
    b->gameObject().SetActive(true);
    c->SetEnabled(false);
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"a:Update", "b:Update"}));
    c->SetEnabled(true);
    // Turning the first object off and on must put it back at the front; adding it at the end of
    // the list would give b, c, a.
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"a:Update", "b:Update", "c:Update"}));
}

// Table of changes one component's Update makes to the others during a pass, and the calls
// that pass and the next one must show.
TEST_F(ScenePassTest, ChangesDuringAPassKeepTheOrderAndSkipWhatWentAway) {
    struct Case {
        const char* name;
        // Called once from inside b's Update, when a has had its turn in the pass and c has not.
        std::function<void(Recorder* a, Recorder* b, Recorder* c)> duringB;
        std::vector<std::string> thisPass;
        std::vector<std::string> nextPass;
    };
    const std::vector<Case> cases = {
        {"disable a later one",
         [](Recorder*, Recorder*, Recorder* c) { c->SetEnabled(false); },
         {"a:Update", "b:Update"},
         {"a:Update", "b:Update"}},
        {"deactivate and reactivate a later one: still its turn",
         [](Recorder*, Recorder*, Recorder* c) {
             c->gameObject().SetActive(false);
             c->gameObject().SetActive(true);
         },
         {"a:Update", "b:Update", "c:Update"},
         {"a:Update", "b:Update", "c:Update"}},
        {"re-enable an earlier one: its turn has passed",
         [](Recorder* a, Recorder*, Recorder*) {
             a->SetEnabled(false);
             a->SetEnabled(true);
         },
         {"a:Update", "b:Update", "c:Update"},
         {"a:Update", "b:Update", "c:Update"}},
        {"disable itself",
         [](Recorder*, Recorder* b, Recorder*) { b->SetEnabled(false); },
         {"a:Update", "b:Update", "c:Update"},
         {"a:Update", "c:Update"}},
        {"destroy a later component",
         [](Recorder*, Recorder*, Recorder* c) { Object::Destroy(c); },
         {"a:Update", "b:Update"},
         {"a:Update", "b:Update"}},
        {"destroy an earlier object",
         [](Recorder* a, Recorder*, Recorder*) { Object::Destroy(&a->gameObject()); },
         {"a:Update", "b:Update", "c:Update"},
         {"b:Update", "c:Update"}},
        {"add a component to a later object: it waits for the next pass",
         [](Recorder*, Recorder*, Recorder* c) { c->gameObject().AddComponent<UpdateOnly>("new"); },
         {"a:Update", "b:Update", "c:Update"},
         {"a:Update", "b:Update", "c:Update", "new:Update"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Recorder* a = Make("a");
        Recorder* b = Make("b");
        Recorder* c = Make("c");
        UpdatePass();  // all started
        // A handle turns false when its component is gone, so it can be checked after the flush
        // where a raw pointer could not. No case destroys b.
        Handle<Recorder> hb = b;
        bool done = false;
        b->mOnUpdate = [&, a, b, c] {
            // The change is made in one pass only. Repeated in the next pass, the last case would
            // add a second "new" component, for example.
            if (done) return;
            done = true;
            test.duringB(a, b, c);
        };
        EXPECT_EQ(UpdatePass(), test.thisPass);
        // Carries out the pending destructions. The cases that destroy something have already
        // shown their effect on the running pass: a later component is skipped before this call,
        // and an earlier one had already been updated.
        Scene::Active().FlushDestroyed();  // the end of the frame
        EXPECT_EQ(UpdatePass(), test.nextPass);
        ASSERT_TRUE(hb);
        // The action refers to done and test, which last only for this round of the loop.
        hb->mOnUpdate = nullptr;
        Scene::Active().Clear();
    }
}

TEST_F(ScenePassTest, DestroyedComponentsAreNeverCalledAgain) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Handle<Recorder> hb = b;
    UpdatePass();
    Object::Destroy(&b->gameObject());
    Scene::Active().FlushDestroyed();
    EXPECT_FALSE(hb);
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"a:Update"}));
    gCalls.clear();
    Scene::Active().FixedUpdate();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Fixed"}));
    EXPECT_EQ(Scene::Active().UpdatePassSize(), 1);
    // A component destroyed on its own leaves its object's other components in play.
    Recorder* second = a->gameObject().AddComponent<Recorder>("second");
    UpdatePass();
    Object::Destroy(a);
    // Nothing has been flushed yet, so a destroyed component leaves the pass as soon as it is
    // marked. The flush below must not change the result.
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"second:Update"}));
    Scene::Active().FlushDestroyed();
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"second:Update"}));
    // Before the flush a was the first Recorder on this object; now the lookup finds the remaining
    // one.
    EXPECT_EQ(second->gameObject().GetComponent<Recorder>(), second);
}

TEST_F(ScenePassTest, AComponentThatDestroysItselfInStartIsStillUpdatedThatFrame) {
    class SelfDestroying : public Component {
    public:
        void Start() override {
            gCalls.push_back("sd:Start");
            // The mark is set while the component's own turn is running, and Update still follows
            // in that turn. A component destroyed by another one before its turn is skipped
            // instead.
            Object::Destroy(this);
        }
        void Update() override { gCalls.push_back("sd:Update"); }
    };
    GameObject::Create("S")->AddComponent<SelfDestroying>();
    EXPECT_EQ(UpdatePass(), (std::vector<std::string>{"sd:Start", "sd:Update"}));
    Scene::Active().FlushDestroyed();
    EXPECT_TRUE(UpdatePass().empty());
    EXPECT_EQ(Scene::Active().UpdatePassSize(), 0);
}
