/*
 * Drives a ZrStateMachine component through state changes and checks which handlers run, in what
 * order and how often they are looked up. The machine builds a name from StateName and a suffix
 * such as "_EnterState" and asks FindHandler for it; the handlers found here write into calls.
 * SetCurrentState runs exit and enter handlers, while StateUpdate runs the global hooks around the
 * state's own update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ZrStateMachine.h"
#include "platform/Scene.h"

using namespace Tandem;

namespace {

enum class Mode { Idle = 0, Fight = 1, Fly = 2 };

// Provides Fight's three handlers and Idle's enter handler; Fly has none.
class Machine : public ZrStateMachine<Mode> {
public:
    std::vector<std::string> calls;
    int early = 0, late = 0;

protected:
    void EarlyGlobalSuperUpdate() override { ++early; }
    void LateGlobalSuperUpdate() override { ++late; }
    std::string StateName(Mode m) const override {
        switch (m) {
            case Mode::Idle:
                return "Idle";
            case Mode::Fight:
                return "Fight";
            case Mode::Fly:
                return "Fly";
        }
        // Reached just for a value outside the three enumerators, and it keeps every path
        // returning a string.
        return "";
    }
    // Names must match exactly, state name included. An empty Handler means the state has nothing
    // to do at that point and is no error.
    Handler FindHandler(std::string_view name) override {
        if (name == "Fight_EnterState") return [this] { calls.push_back("Fight_Enter"); };
        if (name == "Fight_SuperUpdate") return [this] { calls.push_back("Fight_Update"); };
        if (name == "Fight_ExitState") return [this] { calls.push_back("Fight_Exit"); };
        if (name == "Idle_EnterState") return [this] { calls.push_back("Idle_Enter"); };
        return {};
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The time is shared by all tests, and timeEnteredState is taken from it, so it has to
        // start from zero each time.
        Platform::Time::Reset();
        m = Platform::GameObject::Create("Unit")->AddComponent<Machine>();
    }
    void TearDown() override { Platform::Scene::Active().Clear(); }
    Machine* m = nullptr;
};

TEST_F(StateMachineTest, BeforeFirstChangeOnlyGlobalHooksRun) {
    m->StateUpdate();
    EXPECT_EQ(m->early, 1);
    EXPECT_EQ(m->late, 1);
    EXPECT_TRUE(m->calls.empty());
    EXPECT_FALSE(m->currentState().has_value());
}

TEST_F(StateMachineTest, ChangesRunExitThenEnterAndRecordLastState) {
    m->SetCurrentState(Mode::Fight);
    EXPECT_EQ(m->calls, std::vector<std::string>{"Fight_Enter"});
    // There was no state before the first change, so none is recorded as the last one.
    EXPECT_FALSE(m->lastState.has_value());
    m->StateUpdate();
    EXPECT_EQ(m->calls.back(), "Fight_Update");

    m->calls.clear();
    m->SetCurrentState(Mode::Idle);
    EXPECT_EQ(m->calls, (std::vector<std::string>{"Fight_Exit", "Idle_Enter"}));
    EXPECT_EQ(m->lastState, Mode::Fight);
    m->calls.clear();
    m->StateUpdate();  // Idle has no update handler
    EXPECT_TRUE(m->calls.empty());
    // Both global hooks run whether or not the state has an update handler; this is the second
    // StateUpdate of the test.
    EXPECT_EQ(m->early, 2);
}

TEST_F(StateMachineTest, SameStateAgainReEntersAndRenewsTime) {
    m->SetCurrentState(Mode::Fight);
    Platform::Time::BeginFrame(0.25f);
    m->calls.clear();
    m->SetCurrentState(Mode::Fight);
    EXPECT_EQ(m->calls, (std::vector<std::string>{"Fight_Exit", "Fight_Enter"}));
    EXPECT_FLOAT_EQ(m->timeEnteredState, 0.25f);
}

TEST_F(StateMachineTest, HandlersAreLookedUpOncePerStateAndRoot) {
    m->SetCurrentState(Mode::Fight);
    m->SetCurrentState(Mode::Fly);
    // Two states with three names each make 6 lookups. Fly's three find nothing but still count.
    EXPECT_EQ(m->NameLookupCount(), 6);
    for (int i = 0; i < 5; ++i) {
        m->SetCurrentState(Mode::Fight);
        m->SetCurrentState(Mode::Fly);
    }
    // Ten more changes add no lookup, so a missing handler must be remembered just as a found one
    // is.
    EXPECT_EQ(m->NameLookupCount(), 6);
}

}  // namespace
