/*
 * Exercises the static event bus: registration, dispatch, removal, and changes made while a
 * broadcast is running. Subscribe hands back a Subscription that owns the registration and ends it
 * on Reset or destruction, and Subscriptions holds several of them together. Broadcast calls the
 * listeners registered for the event's exact class when it began, in registration order. Most
 * listeners append to a journal string list, so one comparison checks who was called, in what
 * order and with which data. The registry is shared by the whole process, so the fixture clears it
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"

namespace Tandem::CoreTest {

// A listener that records what it heard, by name, into a shared journal.
struct Recorder {
    Recorder(std::vector<std::string>& journal, std::string name)
        : mJournal(journal), mName(std::move(name)) {}
    void OnKill(const LGEventKillEnemy& evt) {
        mJournal.push_back(mName + ":" + std::to_string(evt.mNum));
    }
    // This handler and the next two write a fixed label instead of the number, so the journal
    // tells which member function of one target was called. OnConst covers const member functions,
    // and OnAny takes the base event class.
    void OnOther(const LGEventKillEnemy&) { mJournal.push_back(mName + ":other"); }
    void OnConst(const LGEventKillEnemy&) const { mJournal.push_back(mName + ":const"); }
    void OnAny(const GameEvent&) { mJournal.push_back(mName + ":any"); }

    // Held by reference, so the journal must outlive the recorder; in these tests it belongs to
    // the fixture.
    std::vector<std::string>& mJournal;
    std::string mName;
};

// An event class derived from another event class: dispatch must not cross between them.
struct BaseTestEvent : GameEvent {};
struct DerivedTestEvent : BaseTestEvent {};

// A free function has no target object to carry the journal, so FreeKill reaches it through this
// pointer. SetUp must have set it before FreeKill is called, since it is used unchecked.
std::vector<std::string>* gFreeJournal = nullptr;
void FreeKill(const LGEventKillEnemy& evt) {
    gFreeJournal->push_back("free:" + std::to_string(evt.mNum));
}

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from an empty registry, because listeners left by other code in the same process
        // would alter the counts and journals.
        EventManager::Clear();
        gFreeJournal = &mJournal;
    }
    void TearDown() override { EventManager::Clear(); }

    std::vector<std::string> mJournal;
};

// A repeated member handler is refused rather than counted twice. The refused Subscription must
// not own the first one's registration, or resetting it would silence a listener that is still
// wanted.
TEST_F(EventManagerTest, SameHandlerSubscribedTwiceIsCalledOnceAndRemovedOnce) {
    Recorder a(mJournal, "a");
    Subscription first = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    Subscription again = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    EXPECT_TRUE(first.Active());
    EXPECT_FALSE(again.Active()) << "the same handler: refused, nothing to hold";
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 1u);
    EventManager::Broadcast(LGEventKillEnemy(3));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:3"}));

    again.Reset();  // holds nothing: the registration stays
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 1u);
    first.Reset();
    EventManager::Broadcast(LGEventKillEnemy(4));
    EXPECT_EQ(mJournal.size(), 1u);
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 0u);
}

// Six Subscribe calls leave five listeners. Changing the target or the member function makes a new
// handler, while repeating the same free function does not.
TEST_F(EventManagerTest, IdentityIsTargetFunctionAndClass) {
    Recorder a(mJournal, "a"), b(mJournal, "b");
    Subscriptions kept;
    kept += EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    kept += EventManager::Subscribe<LGEventKillEnemy>(&b, &Recorder::OnKill);  // other target
    Subscription other = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnOther);
    Subscription constant = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnConst);
    Subscription free = EventManager::Subscribe<LGEventKillEnemy>(&FreeKill);
    Subscription freeAgain = EventManager::Subscribe<LGEventKillEnemy>(&FreeKill);
    EXPECT_FALSE(freeAgain.Active()) << "the same free function";
    EventManager::Broadcast(LGEventKillEnemy(1));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:1", "b:1", "a:other", "a:const", "free:1"}));

    mJournal.clear();
    // Removes three of the five; the two OnKill handlers held in kept must go on in their old
    // order.
    other.Reset();
    constant.Reset();
    free.Reset();
    EventManager::Broadcast(LGEventKillEnemy(2));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(EventManagerTest, ACallableListensToItsOwnClassOnly) {
    Subscription enemy =
        EventManager::Subscribe<LGEventKillEnemy>([this](const LGEventKillEnemy& e) {
            mJournal.push_back("enemy:" + std::to_string(e.mNum));
        });
    Subscription boss = EventManager::Subscribe<LGEventKillBoss>(
        [this](const LGEventKillBoss&) { mJournal.push_back("boss"); });
    EventManager::Broadcast(LGEventKillEnemy(7));
    EventManager::Broadcast(LGEventKillBoss());
    EXPECT_EQ(mJournal, (std::vector<std::string>{"enemy:7", "boss"}));

    // Ending one class's listener must leave the other class's listener in place, so the second
    // round adds just one more "boss".
    enemy.Reset();
    EventManager::Broadcast(LGEventKillEnemy(8));
    EventManager::Broadcast(LGEventKillBoss());
    EXPECT_EQ(mJournal, (std::vector<std::string>{"enemy:7", "boss", "boss"}));
}

TEST_F(EventManagerTest, DispatchIsByExactRuntimeClass) {
    Recorder a(mJournal, "a");
    Subscriptions subs;
    // Subscribing to the root class is not a catch-all: this handler stays silent for the kill
    // event and for both test events below.
    subs += EventManager::Subscribe<GameEvent>(&a, &Recorder::OnAny);
    subs += EventManager::Subscribe<BaseTestEvent>(
        [this](const BaseTestEvent&) { mJournal.push_back("base"); });
    subs += EventManager::Subscribe<DerivedTestEvent>(
        [this](const DerivedTestEvent&) { mJournal.push_back("derived"); });
    EventManager::Broadcast(LGEventKillEnemy(1));
    EXPECT_TRUE(mJournal.empty());

    DerivedTestEvent derived;
    const GameEvent& viewed = derived;  // the static type does not matter
    EventManager::Broadcast(viewed);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"derived"}));
    // The reverse direction: an event of the base class must not reach the listener of the derived
    // class.
    EventManager::Broadcast(BaseTestEvent());
    EXPECT_EQ(mJournal, (std::vector<std::string>{"derived", "base"}));
}

TEST_F(EventManagerTest, ListenersRunInRegistrationOrderWithTheEventFields) {
    std::vector<int> seen;
    Subscriptions subs;
    subs += EventManager::Subscribe<LGEventMergeHero>([&](const LGEventMergeHero& e) {
        seen.push_back(1);
        seen.insert(seen.end(), e.mDelHeroIds.begin(), e.mDelHeroIds.end());
    });
    subs += EventManager::Subscribe<LGEventMergeHero>([&](const LGEventMergeHero& e) {
        seen.push_back(2);
        seen.push_back(e.mFactoryID);
        seen.push_back(e.mNewHeroID);
    });
    EventManager::Broadcast(LGEventMergeHero(5, 9, {3, 4}));
    // The first listener writes its mark 1 and the removed ids 3 and 4, the second its mark 2,
    // factory 5 and new hero 9, so the sequence proves both the order of calls and the fields.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 2, 5, 9}));
}

TEST_F(EventManagerTest, ListenersCalledAreThoseRegisteredWhenTheBroadcastBegan) {
    Recorder late(mJournal, "late");
    // Declared before the lambdas because the first listener captures them by reference and
    // changes them while it runs.
    Subscription self, other, lateOne;
    // "self" removes itself, then removes "other" and adds "late"; all within one broadcast.
    self = EventManager::Subscribe<LGEventKillEnemy>([&](const LGEventKillEnemy&) {
        mJournal.push_back("self");
        self.Reset();  // frees this very lambda later
        // The removed listener is still called in this broadcast, as it was registered at the
        // start, but not in the next one.
        other.Reset();
        lateOne = EventManager::Subscribe<LGEventKillEnemy>(&late, &Recorder::OnKill);
    });
    // The text is long enough that common string implementations keep it on the heap, so reading
    // it after the callable was destroyed can be noticed by a memory checker.
    std::string capture = "other, with a heap-allocated capture to catch a use after free";
    other = EventManager::Subscribe<LGEventKillEnemy>(
        [this, capture](const LGEventKillEnemy&) { mJournal.push_back(capture.substr(0, 5)); });
    EventManager::Broadcast(LGEventKillEnemy(1));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"self", "other"}));

    mJournal.clear();
    EventManager::Broadcast(LGEventKillEnemy(2));
    // The second event finds the late recorder alone: "self" and "other" are gone, and the
    // registration made during the first event now counts.
    EXPECT_EQ(mJournal, (std::vector<std::string>{"late:2"}));
}

TEST_F(EventManagerTest, NestedBroadcastsKeepEachSnapshot) {
    // The inner class has many listeners, so nested broadcasts grow the snapshot buffer
    // while the outer one is still walking its part of it.
    Subscriptions subs;
    int bossCalls = 0;
    // The number matters, not the work done: each nested boss broadcast has to take a snapshot of
    // 100 listeners while at least one outer snapshot is in use.
    for (int i = 0; i < 100; ++i) {
        subs +=
            EventManager::Subscribe<LGEventKillBoss>([&](const LGEventKillBoss&) { ++bossCalls; });
    }
    Recorder late(mJournal, "late");
    subs += EventManager::Subscribe<LGEventKillEnemy>([&](const LGEventKillEnemy& e) {
        mJournal.push_back("first:" + std::to_string(e.mNum));
        // Runs once for event 1 and again for the nested event 2. The second attempt is the same
        // handler and is refused, so "late" appears once.
        subs += EventManager::Subscribe<LGEventKillEnemy>(&late, &Recorder::OnKill);
        // The condition limits the nesting to one level of this event; without it the listener
        // would broadcast to itself without end.
        if (e.mNum == 1) EventManager::Broadcast(LGEventKillEnemy(2));  // begins after the add
        EventManager::Broadcast(LGEventKillBoss());
    });
    subs += EventManager::Subscribe<LGEventKillEnemy>(
        [&](const LGEventKillEnemy& e) { mJournal.push_back("second:" + std::to_string(e.mNum)); });
    EventManager::Broadcast(LGEventKillEnemy(1));
    // Event 2 runs to its end inside the first listener of event 1. It includes "late", which was
    // added before it began, while event 1 goes on with its older list and reaches "second" alone.
    EXPECT_EQ(mJournal,
              (std::vector<std::string>{"first:1", "first:2", "second:2", "late:2", "second:1"}));
    // The first listener runs twice, for events 1 and 2, and each run broadcasts to 100 boss
    // listeners: 2 x 100 = 200.
    EXPECT_EQ(bossCalls, 200);
}

TEST_F(EventManagerTest, ThrowingListenerStopsTheRestAndLeavesTheBusConsistent) {
    Recorder a(mJournal, "a"), c(mJournal, "c");
    // Captured by reference, so the same registered listener can throw in the first broadcast and
    // behave in the second.
    bool fail = true;
    Subscriptions subs;
    subs += EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    subs += EventManager::Subscribe<LGEventKillEnemy>([&](const LGEventKillEnemy&) {
        mJournal.push_back("b");
        if (fail) throw std::runtime_error("listener failed");
    });
    subs += EventManager::Subscribe<LGEventKillEnemy>(&c, &Recorder::OnKill);
    // The exception must reach the caller of Broadcast. Listener c is skipped for this event, yet
    // all three registrations stay and the next broadcast is complete.
    EXPECT_THROW(EventManager::Broadcast(LGEventKillEnemy(1)), std::runtime_error);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:1", "b"}));
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 3u);

    fail = false;
    mJournal.clear();
    EventManager::Broadcast(LGEventKillEnemy(2));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:2", "b", "c:2"}));
}

TEST_F(EventManagerTest, ResettingWhatHoldsNothingDoesNothing) {
    Recorder a(mJournal, "a");
    Subscription empty;
    empty.Reset();
    Subscription kept = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    Subscription refused = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    // The refused subscription names the same handler as kept, so removal by handler instead of by
    // registration would wrongly end kept here.
    refused.Reset();
    Subscription gone = EventManager::Subscribe<LGEventKillBoss>([](const LGEventKillBoss&) {});
    gone.Reset();
    // The second reset finds nothing left to remove, so cleanup code may reset without asking
    // first.
    gone.Reset();
    EventManager::Broadcast(LGEventKillEnemy(1));
    EventManager::Broadcast(LGEventKillBoss());  // nobody listens: nothing happens
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:1"}));
}

// Events are numbered so the journal shows which were heard. Events 1, 3 and 5 fall where the
// class has no listener: before the first one, after its reset, and after Clear.
TEST_F(EventManagerTest, ClassesComingAndGoingAreSeenByLaterBroadcasts) {
    Recorder a(mJournal, "a");
    EventManager::Broadcast(LGEventKillEnemy(1));  // nobody listens yet
    Subscription kill = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    EventManager::Broadcast(LGEventKillEnemy(2));
    kill.Reset();  // the class goes
    EventManager::Broadcast(LGEventKillEnemy(3));
    Subscription other = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnOther);
    EventManager::Broadcast(LGEventKillEnemy(4));
    EventManager::Clear();
    EventManager::Broadcast(LGEventKillEnemy(5));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:2", "a:other"}));
}

TEST_F(EventManagerTest, ClearingAnOwnersSubscriptionsDropsEveryHandlerOfIt) {
    Recorder a(mJournal, "a"), b(mJournal, "b");
    Subscriptions ofA;
    ofA += EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    ofA += EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnOther);
    // A callable carries no link to a. It is dropped with the others because it sits in the same
    // Subscriptions list, which is what decides the grouping, and that list may mix event classes.
    ofA += EventManager::Subscribe<LGEventKillBoss>(
        [this](const LGEventKillBoss&) { mJournal.push_back("a:boss"); });
    Subscription ofB = EventManager::Subscribe<LGEventKillEnemy>(&b, &Recorder::OnKill);
    EXPECT_EQ(ofA.Count(), 3u);
    ofA.Clear();
    EventManager::Broadcast(LGEventKillEnemy(1));
    EventManager::Broadcast(LGEventKillBoss());
    EXPECT_EQ(mJournal, (std::vector<std::string>{"b:1"}));
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillBoss>(), 0u);
}

// Clear empties the registry at once, but the running broadcast still calls its second listener,
// whose captured text must therefore stay alive until then. The second event reaches nobody.
TEST_F(EventManagerTest, ClearDuringABroadcastStillFinishesItsSnapshot) {
    std::string capture = "second listener text kept on the heap";
    Subscriptions subs;
    subs += EventManager::Subscribe<LGEventKillEnemy>([this](const LGEventKillEnemy&) {
        mJournal.push_back("first");
        EventManager::Clear();
    });
    subs += EventManager::Subscribe<LGEventKillEnemy>(
        [this, capture](const LGEventKillEnemy&) { mJournal.push_back(capture.substr(0, 6)); });
    EventManager::Broadcast(LGEventKillEnemy(1));
    EventManager::Broadcast(LGEventKillEnemy(2));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"first", "second"}));
}

// A handler declared in a base class, registered through a derived target.
struct WindowBase {
    void OnOpen(const LGEventOpenWindow& e) { mOpened.push_back(e.mName); }
    std::vector<std::string> mOpened;
};
// Placed first among the bases and given data of its own, so that WindowBase does not start at the
// address of ReadyWindow. A handler called with an unadjusted pointer would then work on the wrong
// memory.
struct PaddedBase {
    virtual ~PaddedBase() = default;
    int mPad = 0;
};
struct ReadyWindow : PaddedBase, WindowBase {};

TEST_F(EventManagerTest, BaseClassHandlerThroughADerivedTarget) {
    ReadyWindow window;
    Subscription first = EventManager::Subscribe<LGEventOpenWindow>(&window, &WindowBase::OnOpen);
    // In C++ an inherited member named through the derived class still has the base class's member
    // pointer type, so both spellings give the same handler and the second is refused.
    Subscription same = EventManager::Subscribe<LGEventOpenWindow>(&window, &ReadyWindow::OnOpen);
    EXPECT_TRUE(first.Active());
    EXPECT_FALSE(same.Active()) << "the same handler: refused, nothing to hold";
    EventManager::Broadcast(LGEventOpenWindow("Win_ReadyWindow"));
    EXPECT_EQ(window.mOpened, (std::vector<std::string>{"Win_ReadyWindow"}));
    same.Reset();  // holds nothing: the registration stays
    EXPECT_EQ(EventManager::ListenerCount<LGEventOpenWindow>(), 1u);
    first.Reset();
    first.Reset();  // already gone: nothing happens
    EventManager::Broadcast(LGEventOpenWindow("again"));
    EXPECT_EQ(window.mOpened.size(), 1u);
}

// ---- subscriptions ----------------------------------------------------------------------

TEST_F(EventManagerTest, ASubscriptionListensUntilItIsResetOrDestroyed) {
    Recorder a(mJournal, "a");
    {
        Subscription member = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
        Subscription free = EventManager::Subscribe<LGEventKillEnemy>(&FreeKill);
        Subscription callable =
            EventManager::Subscribe<LGEventKillEnemy>([this](const LGEventKillEnemy& e) {
                mJournal.push_back("fn:" + std::to_string(e.mNum));
            });
        EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 3u);
        EventManager::Broadcast(LGEventKillEnemy(1));
        free.Reset();
        EXPECT_FALSE(free.Active());
        EventManager::Broadcast(LGEventKillEnemy(2));
    }
    // Leaving the block destroyed the remaining subscriptions, so event 3 must find no listener.
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 0u);
    EventManager::Broadcast(LGEventKillEnemy(3));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:1", "free:1", "fn:1", "a:2", "fn:2"}));
}

// Callables are not compared with one another. The three lambdas have the same type and come from
// one line, yet each is registered, unlike a member or free function given twice.
TEST_F(EventManagerTest, CallablesSubscribedByOneOwnerAreEachTheirOwn) {
    Subscriptions subs;
    for (int i = 0; i < 3; ++i) {
        subs += EventManager::Subscribe<LGEventKillEnemy>(
            [this, i](const LGEventKillEnemy&) { mJournal.push_back(std::to_string(i)); });
    }
    EventManager::Broadcast(LGEventKillEnemy(1));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"0", "1", "2"}));
    subs.Clear();
    EXPECT_TRUE(subs.Empty());
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 0u);
}

TEST_F(EventManagerTest, AMovedSubscriptionCarriesTheRegistration) {
    Recorder a(mJournal, "a");
    Subscription from = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    Subscription to = std::move(from);
    EXPECT_FALSE(from.Active());  // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_TRUE(to.Active());
    from.Reset();  // a moved-from subscription unregisters nothing
    EventManager::Broadcast(LGEventKillEnemy(1));

    Subscription other = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnOther);
    // Assignment has to end the old registration before or while taking the new one. Event 2
    // therefore gives "a:2" without "a:other", and one listener is left.
    other = std::move(to);  // the registration other held goes, to's moves in
    EventManager::Broadcast(LGEventKillEnemy(2));
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 1u);

    // Ownership passes on from the single subscription to a list and then to another list, and
    // clearing that last holder is what ends the registration.
    Subscriptions list;
    list += std::move(other);
    Subscriptions moved = std::move(list);
    EXPECT_EQ(moved.Count(), 1u);
    moved.Clear();
    EventManager::Broadcast(LGEventKillEnemy(3));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:1", "a:2"}));
}

TEST_F(EventManagerTest, ASubscriptionDestroyedDuringABroadcast) {
    // A listener destroys its own subscription and the next listener's: the broadcast keeps
    // its snapshot (both still run, their callables stay alive to its end), later ones do not.
    auto own = std::make_unique<Subscription>();
    // Held through unique_ptr so the listener can run the destructors in the middle of a
    // broadcast, where an earlier test calls Reset.
    auto next = std::make_unique<Subscription>();
    std::string capture = "next, with a heap-allocated capture to catch a use after free";
    *own = EventManager::Subscribe<LGEventKillEnemy>([&, this](const LGEventKillEnemy&) {
        mJournal.push_back("own");
        // Destroys the subscription of the lambda that is running. The next statement still reads
        // a captured reference, so the callable itself must survive the loss of its registration.
        own.reset();
        next.reset();
    });
    *next = EventManager::Subscribe<LGEventKillEnemy>(
        [this, capture](const LGEventKillEnemy&) { mJournal.push_back(capture.substr(0, 4)); });
    EventManager::Broadcast(LGEventKillEnemy(1));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"own", "next"}));
    // Both registrations are gone once the broadcast has returned, though both listeners were
    // still called by it.
    EXPECT_EQ(EventManager::ListenerCount<LGEventKillEnemy>(), 0u);
    EventManager::Broadcast(LGEventKillEnemy(2));
    EXPECT_EQ(mJournal.size(), 2u);
}

// Both subscriptions name the same target and function on purpose. An old handle must recognise
// its own registration, not merely the handler, or its reset would remove the new one.
TEST_F(EventManagerTest, ASubscriptionOutlivingClearUnregistersNothingElse) {
    Recorder a(mJournal, "a");
    Subscription old = EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);
    EventManager::Clear();
    Subscription anew =
        EventManager::Subscribe<LGEventKillEnemy>(&a, &Recorder::OnKill);  // the same handler
    old.Reset();  // its registration went with Clear: the new one stays
    EventManager::Broadcast(LGEventKillEnemy(1));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"a:1"}));
}

}  // namespace Tandem::CoreTest
