/*
 * Contrasts two kinds of singleton. ZrSingleton makes its instance on the first lookup, while
 * LogicSingleton needs an explicit Create(), which stores the instance before running Init(), and
 * otherwise logs an error and gives null. In both, an instance that was dropped or replaced stays
 * alive, so old references still work. Instances are static and outlast a test, so the tests
 * destroy what earlier ones may have left.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LogicSingleton.h"
#include "core/ZrSingleton.h"
#include "platform/Log.h"

namespace Tandem::CoreTest {

class CounterMgr : public ZrSingleton<CounterMgr> {
public:
    CounterMgr() { ++sMade; }
    static inline int sMade = 0;
    std::string mLabel = "plain";
};

TEST(ZrSingletonTest, FirstLookupMakesTheInstanceOnce) {
    CounterMgr::DestroyInstance();
    // The counter is static and not reset, so the test compares against its value at the start.
    const int made = CounterMgr::sMade;
    EXPECT_FALSE(CounterMgr::HasInstance());
    CounterMgr& first = CounterMgr::Instance();
    CounterMgr& second = CounterMgr::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CounterMgr::sMade, made + 1);
    EXPECT_TRUE(CounterMgr::HasInstance());
}

TEST(ZrSingletonTest, DestroyForgetsTheInstanceButKeepsItAlive) {
    CounterMgr& old = CounterMgr::Instance();
    old.mLabel = "old";
    CounterMgr::DestroyInstance();
    CounterMgr& fresh = CounterMgr::Instance();
    // Both objects exist at the same time, so their addresses must differ; the label checks below
    // then show that they share no state.
    EXPECT_NE(&old, &fresh);
    EXPECT_EQ(fresh.mLabel, "plain");
    EXPECT_EQ(old.mLabel, "old");  // still a live object: pointers held elsewhere stay valid
}

// Logic managers record their Init() calls and what they saw of each other.
class FirstMgr : public LogicSingleton<FirstMgr> {
public:
    void Init() override { ++mInits; }
    int mInits = 0;
};

class SecondMgr : public LogicSingleton<SecondMgr> {
public:
    // Keeps what the lookup gave at the moment of Init(), so the result depends on which managers
    // were created earlier.
    void Init() override { mSawFirst = FirstMgr::Instance(); }
    FirstMgr* mSawFirst = nullptr;
};

// Has no Init() of its own and is never created here, which makes it the manager that lookups
// can't find.
class OfflineMgr : public LogicSingleton<OfflineMgr> {};

class LogicSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        FirstMgr::DestroyInstance();
        SecondMgr::DestroyInstance();
        // Destroying is allowed even when there is no instance, as is the case for OfflineMgr.
        OfflineMgr::DestroyInstance();
    }
};

TEST_F(LogicSingletonTest, CreateStoresTheInstanceAndRunsInit) {
    FirstMgr& made = FirstMgr::Create();
    EXPECT_EQ(made.mInits, 1);
    EXPECT_EQ(FirstMgr::Instance(), &made);
}

TEST_F(LogicSingletonTest, InitSeesManagersCreatedBeforeIt) {
    FirstMgr& first = FirstMgr::Create();
    // FirstMgr already exists when this runs Init(), so the order of the two Create() calls
    // decides the result.
    SecondMgr& second = SecondMgr::Create();
    EXPECT_EQ(second.mSawFirst, &first);
}

TEST_F(LogicSingletonTest, SecondCreateReplacesTheFirstAndInitsTheNewOne) {
    FirstMgr& first = FirstMgr::Create();
    // Create() doesn't return the existing instance; it makes another one and lookups switch to
    // it.
    FirstMgr& second = FirstMgr::Create();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(FirstMgr::Instance(), &second);
    EXPECT_EQ(second.mInits, 1);
    EXPECT_EQ(first.mInits, 1);  // the replaced one was not re-initialised, and is still alive
}

TEST_F(LogicSingletonTest, MissingManagerLogsOneErrorPerLookupAndGivesNull) {
    Platform::ScopedCapture log;
    EXPECT_EQ(OfflineMgr::Instance(), nullptr);
    EXPECT_EQ(OfflineMgr::Instance(), nullptr);
    // Each failed lookup logs its own line, so two lookups give two errors, and neither creates
    // the manager.
    ASSERT_EQ(log->Lines().size(), 2u);
    for (const auto& line : log->Lines()) {
        EXPECT_EQ(line.level, Platform::LogLevel::Error);
        EXPECT_EQ(line.text, "Tandem::CoreTest::OfflineMgr has not InitInstance!");
    }
}

TEST_F(LogicSingletonTest, DestroyedManagerIsMissingAgain) {
    FirstMgr::Create();
    FirstMgr::DestroyInstance();
    Platform::ScopedCapture log;
    EXPECT_EQ(FirstMgr::Instance(), nullptr);
    EXPECT_EQ(log->Count("Tandem::CoreTest::FirstMgr has not InitInstance!"), 1);
}

TEST_F(LogicSingletonTest, InitLookingUpALaterManagerFindsNothing) {
    struct Early : LogicSingleton<Early> {
        void Init() override { mSawSecond = SecondMgr::Instance(); }
        SecondMgr* mSawSecond = nullptr;
    };
    Platform::ScopedCapture log;
    // SetUp() destroyed SecondMgr and nothing has created it since, so the lookup inside Init()
    // gives null and logs an error, yet Create() still completes.
    Early& early = Early::Create();
    EXPECT_EQ(early.mSawSecond, nullptr);
    // The text leaves out the namespace that the logged name starts with, so it matches as part of
    // the line.
    EXPECT_EQ(log->Count("SecondMgr has not InitInstance!", Platform::LogLevel::Error), 1);
}

}  // namespace Tandem::CoreTest
