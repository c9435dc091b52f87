#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameEvents.h"

namespace Tandem {
namespace {

// A listener that re-broadcasts its own event for ever is a programmer error the bus stops in
// Debug builds, long before the stack runs out.
TEST(EventBusNestingTest, EndlessReBroadcastIsCaught) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Subscription echo = EventManager::Subscribe<LGEventKillBoss>(
                [](const LGEventKillBoss& e) { EventManager::Broadcast(e); });
            EventManager::Broadcast(LGEventKillBoss());
        },
        "event broadcasts nested without end");
    EventManager::Clear();
}

}  // namespace
}  // namespace Tandem
