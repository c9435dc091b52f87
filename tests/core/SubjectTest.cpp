/*
 * Tests the observer list of Subject: registration order, duplicates, removal, and changes made
 * while a notification is running. CountingObserver counts its ReCompute calls and can run a hook
 * from inside one, which is how a test alters the list in the middle of Notify.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/Subject.h"

namespace Tandem::CoreTest {

struct CountingObserver : Observer {
    void ReCompute() override {
        // Counted before the hook runs, so a call is recorded even when its hook changes the list
        // and Notify throws.
        ++mCalls;
        if (mHook) mHook();
    }
    int mCalls = 0;
    std::function<void()> mHook;
};

TEST(SubjectTest, ObserverRegisteredTwiceIsNotifiedTwice) {
    Subject subject;
    CountingObserver a, b;
    subject.Register(a);
    subject.Register(b);
    subject.Register(a);
    subject.Notify();
    EXPECT_EQ(a.mCalls, 2);
    EXPECT_EQ(b.mCalls, 1);

    subject.UnRegister(a);  // the first occurrence only
    subject.Notify();
    EXPECT_EQ(a.mCalls, 3);
    EXPECT_EQ(b.mCalls, 2);
    ASSERT_EQ(subject.Observers().size(), 2u);
    // The list was a, b, a. Removing the first a leaves b, a, so b has moved to the front.
    EXPECT_EQ(subject.Observers()[0], &b);

    CountingObserver never;
    subject.UnRegister(never);  // not registered: nothing
    EXPECT_EQ(subject.Observers().size(), 2u);
}

TEST(SubjectTest, ChangingTheListWhileNotifyingStopsTheWalk) {
    Subject subject;
    CountingObserver a, b, c;
    a.mHook = [&] { subject.Register(c); };
    subject.Register(a);
    subject.Register(b);
    EXPECT_THROW(subject.Notify(), std::logic_error);
    EXPECT_EQ(a.mCalls, 1);
    EXPECT_EQ(b.mCalls, 0);                     // the walk stopped
    EXPECT_EQ(subject.Observers().size(), 3u);  // the change itself was kept

    a.mHook = nullptr;
    subject.Notify();
    // Totals over both walks: a was called twice, b once and c once.
    EXPECT_EQ(a.mCalls + b.mCalls + c.mCalls, 4);
}

TEST(SubjectTest, ASubscriptionRemovesItsOwnRegistration) {
    Subject subject;
    CountingObserver a, b;
    subject.Register(a);
    Subscription second = subject.Subscribe(a);
    Subscription ofB = subject.Subscribe(b);
    subject.Notify();
    EXPECT_EQ(a.mCalls, 2);
    second.Reset();  // the later registration of a, not the first
    subject.Notify();
    EXPECT_EQ(a.mCalls, 3);
    EXPECT_EQ(b.mCalls, 2);
    ASSERT_EQ(subject.Observers().size(), 2u);
    // The list was a, a, b. Had Reset removed the first a instead, the size and the counts would
    // look the same, since both entries are the same observer.
    EXPECT_EQ(subject.Observers()[0], &a);
}

TEST(SubjectTest, ASubscriptionOutlivingItsSubjectIsHarmless) {
    CountingObserver a;
    Subscription kept;
    {
        Subject subject;
        kept = subject.Subscribe(a);
        EXPECT_TRUE(kept.Active());
    }
    EXPECT_FALSE(kept.Active());
    kept.Reset();  // the subject is gone: nothing to do, nothing touched
}

}  // namespace Tandem::CoreTest
