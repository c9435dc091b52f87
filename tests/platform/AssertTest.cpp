/*
 * Checks that PYLON_ASSERT evaluates its condition once, aborts with a text naming condition,
 * message and place, and stops a handle to a destroyed object from being dereferenced. Builds with
 * NDEBUG skip these tests.
 */
#include <gtest/gtest.h>

#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {

#ifdef NDEBUG
constexpr bool kAssertsActive = false;
#else
constexpr bool kAssertsActive = true;
#endif

class AssertTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kAssertsActive) GTEST_SKIP() << "asserts are compiled out in this build";
        // The threadsafe style runs the test binary again for each death check instead of
        // continuing in a bare fork.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override { Platform::Scene::Active().Clear(); }
};

TEST_F(AssertTest, AHeldInvariantPassesAndItsConditionRunsOnce) {
    int evaluated = 0;
    PYLON_ASSERT(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}

TEST_F(AssertTest, ABrokenInvariantNamesTheConditionAndTheMessageAndAborts) {
    const int slots = 2;
    EXPECT_DEATH(PYLON_ASSERT(slots == 3, "the table is out of step"),
                 "PYLON_ASSERT failed: slots == 3 \\(the table is out of step\\) at .*AssertTest");
}

TEST_F(AssertTest, DereferencingADeadHandleIsCaught) {
    Platform::GameObject* go = Platform::GameObject::Create("Gone");
    Platform::Handle<Platform::GameObject> handle = go;
    EXPECT_EQ(handle->Name(), "Gone");
    Platform::Object::Destroy(go);
    // The handle is expected to read as null once the pending destruction has been flushed.
    Platform::Scene::Active().FlushDestroyed();
    ASSERT_EQ(handle.Get(), nullptr);
    EXPECT_DEATH((void)handle->Name(), "dereferencing a dead handle");
    EXPECT_DEATH((void)*handle, "dereferencing a dead handle");
}

}  // namespace
