/*
 * Pins down how a Subscription ties a UiEvent listener to its own lifetime, and how a
 * Subscriptions list holds several of them. AddListener hands back the subscription, and resetting
 * or destroying that removes the listener. The tests cover the awkward orders: the event dying
 * first, the event being copied, and a subscription ending while its event is being invoked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Subscription.h"
#include "platform/ui/UiEvent.h"

namespace Platform {
namespace {

TEST(SubscriptionTest, AnEmptySubscriptionDoesNothing) {
    Subscription none;
    EXPECT_FALSE(none.Active());
    none.Reset();
    Subscriptions list;
    list += Subscription();  // empty ones are not kept
    EXPECT_TRUE(list.Empty());
}

TEST(SubscriptionTest, AUiEventListenerGoesWithItsSubscription) {
    UiEvent<int> event;
    std::vector<int> heard;
    Subscription first = event.AddListener([&](int v) { heard.push_back(v); });
    {
        Subscription second = event.AddListener([&](int v) { heard.push_back(10 * v); });
        EXPECT_EQ(event.ListenerCount(), 2);
        event.Invoke(1);
    }
    // The second listener went with its scope, so 2 is heard once, while 1 was heard as 1 and 10.
    // After the reset nobody hears 3.
    event.Invoke(2);
    first.Reset();
    event.Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(event.ListenerCount(), 0);
    EXPECT_FALSE(event.AddListener(nullptr).Active()) << "an empty function is not added";
}

TEST(SubscriptionTest, ASubscriptionOutlivingItsEventIsHarmless) {
    Subscriptions subs;
    {
        auto event = std::make_unique<UiEvent<>>();
        subs += event->AddListener([] {});
        subs += event->AddListener([] {});
        EXPECT_EQ(subs.Count(), 2u);
    }
    subs.Clear();  // the event is gone: the address it had is not touched
    EXPECT_TRUE(subs.Empty());
}

TEST(SubscriptionTest, ACopiedEventIsASourceOfItsOwn) {
    UiEvent<> original;
    int calls = 0;
    Subscription sub = original.AddListener([&] { ++calls; });
    UiEvent<> copy = original;  // the copy has the listener too, but not the subscription
    sub.Reset();
    original.Invoke();
    copy.Invoke();
    // The one call comes from the copy, whose listener still refers to the same counter.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(original.ListenerCount(), 0);
    EXPECT_EQ(copy.ListenerCount(), 1);
}

TEST(SubscriptionTest, AListenerMayDestroyItsOwnSubscriptionWhileInvoked) {
    UiEvent<> event;
    std::vector<std::string> calls;
    auto own = std::make_unique<Subscription>();
    Subscription other;
    *own = event.AddListener([&] {
        calls.push_back("own");
        // The listener removes itself while it runs and goes on to use its captures, so the event
        // must keep the running function alive until it returns.
        own.reset();
        other.Reset();
    });
    other = event.AddListener([&] { calls.push_back("other"); });
    event.Invoke();  // the listeners present when it started
    event.Invoke();
    // "other" is still called in the first round although it was reset during it; the second round
    // finds no listeners.
    EXPECT_EQ(calls, (std::vector<std::string>{"own", "other"}));
}

TEST(SubscriptionTest, ClearResetsTheLastAddedFirstAndMayBeRefilled) {
    UiEvent<> event;
    Subscriptions subs;
    for (int i = 0; i < 3; ++i) subs += event.AddListener([] {});
    subs.Clear();
    EXPECT_EQ(event.ListenerCount(), 0);
    subs += event.AddListener([] {});
    EXPECT_EQ(subs.Count(), 1u);
    // Moving a list hands its subscriptions over without ending them, so the listener count stays
    // 1 through both moves.
    Subscriptions other = std::move(subs);
    subs = std::move(other);  // a moved-back list still holds it
    EXPECT_EQ(event.ListenerCount(), 1);
    subs.Clear();
    EXPECT_EQ(event.ListenerCount(), 0);
}

}  // namespace
}  // namespace Platform
