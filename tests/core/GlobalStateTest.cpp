/*
 * Checks that singletons and row caches enter the GlobalState registry on first use, leave it when
 * destroyed or emptied, and are forgotten newest first by ForgetAll. MakeOneOfEach fills the
 * registry in a fixed order, and the tests compare that order with the names Live() returns.
 * gThingRows, gKeys and gForgotten outlive a single test, so each test depends on the fixture's
 * reset or on clearing them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BaseSend.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/GlobalState.h"
#include "core/LogicSingleton.h"
#include "core/ZrSceneSingleton.h"
#include "core/ZrSingleton.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/HeadlessFixture.h"
#include "tables/RefCache.h"

namespace Tandem::CoreTest {
namespace {

class PlainThing : public ZrSingleton<PlainThing> {};

class ListeningMgr : public LogicSingleton<ListeningMgr> {
public:
    void Init() override {
        // The handler captures this, so it must stop being called once the manager is forgotten;
        // the reset test broadcasts after TearDown to check that.
        mSubscriptions +=
            EventManager::Subscribe<LGEventKillBoss>([this](const LGEventKillBoss&) { ++mHeard; });
    }
    int mHeard = 0;
};

class SceneThing : public ZrSceneSingleton<SceneThing> {};

struct ThingRow {
    int mValue = 0;
};
RefCache<int, ThingRow> gThingRows;  // a table cache, as RefRow gives every row class

// Everything the fixture's reset must forget, made in this order.
void MakeOneOfEach() {
    PlainThing::Instance();
    ListeningMgr::Create();
    SceneThing::Instance();
    gThingRows.Add(1, ThingRow{5});
}

std::vector<std::string> gForgotten;
// Just the addresses serve, as registry keys. The forget action subtracts the array start from its
// key to learn which entry it got: &gKeys[1] gives 1.
int gKeys[3];

class GlobalStateTest : public PylonTest::HeadlessFixture {};

TEST_F(GlobalStateTest, EveryKindOfSingletonAndCacheRegistersOnFirstUse) {
    ASSERT_EQ(GlobalState::LiveCount(), 0u) << "the fixture starts with nothing registered";
    MakeOneOfEach();
    PlainThing::Instance();  // a second lookup registers nothing more
    EXPECT_EQ(GlobalState::Live(), (std::vector<std::string>{"PlainThing", "ListeningMgr",
                                                             "SceneThing", "ThingRow rows"}));
}

TEST_F(GlobalStateTest, TheFixturesResetLeavesNoSingletonAlive) {
    MakeOneOfEach();
    ListeningMgr* mgr = ListeningMgr::Instance();
    Platform::Random::InitState(7);
    const uint32_t firstAfterReset = [] {
        Platform::Random::Reset();
        return Platform::Random::NextU32();
    }();
    // Moves the generator and the clock away from their starting state, so the checks below pass
    // only if TearDown really resets both.
    Platform::Random::InitState(7);
    Platform::Time::BeginFrame(3.f);

    TearDown();  // as between two tests
    EXPECT_EQ(GlobalState::LiveCount(), 0u);
    EXPECT_FALSE(PlainThing::HasInstance());
    EXPECT_FALSE(SceneThing::HasInstance());
    EXPECT_TRUE(gThingRows.Empty());
    {
        Platform::ScopedCapture quiet;
        EXPECT_EQ(ListeningMgr::Instance(), nullptr);
    }
    EventManager::Broadcast(LGEventKillBoss());
    EXPECT_EQ(mgr->mHeard, 0) << "a forgotten manager hears nothing";
    EXPECT_TRUE(Platform::Scene::Active().Roots().empty());
    EXPECT_EQ(Platform::Time::Now(), 0.f);
    EXPECT_EQ(Platform::Random::NextU32(), firstAfterReset) << "the generator starts over";
    // The framework calls TearDown again after the body, so the fixture is set up once more to
    // give that call something to undo.
    SetUp();
}

TEST_F(GlobalStateTest, ForgetAllGoesBackwardsAndForgetsWhatAForgetRegisters) {
    auto forget = [](void* key) {
        const int index = static_cast<int>(static_cast<int*>(key) - gKeys);
        gForgotten.push_back(std::to_string(index));
        // The first registered, when forgotten, makes another piece of state.
        if (index == 0) {
            GlobalState::Register(&gKeys[2], "late", [](void*) { gForgotten.push_back("late"); });
        }
    };
    gForgotten.clear();
    GlobalState::Register(&gKeys[0], "a", forget);
    GlobalState::Register(&gKeys[1], "b", forget);
    GlobalState::Register(&gKeys[0], "a again", forget);  // registered: nothing
    EXPECT_EQ(GlobalState::Live(), (std::vector<std::string>{"a", "b"}));
    GlobalState::ForgetAll();
    // "b" came last and goes first, giving 1, then 0. Forgetting 0 registers "late" while
    // ForgetAll is still running, and the same call must pick it up before it returns.
    EXPECT_EQ(gForgotten, (std::vector<std::string>{"1", "0", "late"}));
    EXPECT_EQ(GlobalState::LiveCount(), 0u);
}

TEST_F(GlobalStateTest, WhatIsForgottenOnItsOwnLeavesTheRegistry) {
    MakeOneOfEach();
    BaseSend::Instance();
    PlainThing::DestroyInstance();
    ListeningMgr::DestroyInstance();
    gThingRows.Clear();
    EXPECT_EQ(GlobalState::Live(), (std::vector<std::string>{"SceneThing", "BaseSend"}));
    {
        RefCache<int, ThingRow> local;
        local.Add(1, ThingRow{});
        // SceneThing and BaseSend are still registered, and the first Add makes the local cache
        // the third.
        EXPECT_EQ(GlobalState::LiveCount(), 3u);
    }
    EXPECT_EQ(GlobalState::LiveCount(), 2u) << "a cache gone out of scope is not forgotten later";
}

}  // namespace
}  // namespace Tandem::CoreTest
