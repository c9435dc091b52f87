/*
 * Tests the event scheduler on a clock that moves only when a test advances it. Schedule calls put
 * events in a time-ordered queue. Tick() runs those that have come due and returns how many are
 * still waiting. An event with ShouldCache set goes back to a pool for its type after its run and
 * clean-up, unless someone still holds it or it was queued again. The queue and the clock are
 * static, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Simulation.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace Tandem::CoreTest {

using Platform::Time;

// An event that goes back to its pool after it ran, counting its runs and clean-ups.
struct CachedEvent : Simulation::Event<CachedEvent> {
    CachedEvent() { ShouldCache = true; }
    void Execute() override { ++mRuns; }
    // Leaves the counters as they are, so they survive a trip through the pool and show that an
    // object is being reused.
    void Cleanup() override { ++mCleanups; }
    int mRuns = 0;
    int mCleanups = 0;
};

// Reschedules itself from Execute() a given number of times.
struct RepeatingEvent : Simulation::Event<RepeatingEvent> {
    RepeatingEvent() { ShouldCache = true; }
    void Execute() override {
        mRunTimes.push_back(Time::Now());
        // The test comes before the decrement: mRepeats = 2 allows two reschedules and so three
        // runs in all.
        if (mRepeats-- > 0) Simulation::Reschedule(mSelf.lock(), mDelay);
    }
    void Cleanup() override { ++mCleanups; }
    // Weak, because a shared pointer to itself would keep the event alive for good and stop it
    // from looking unheld.
    std::weak_ptr<RepeatingEvent> mSelf;
    int mRepeats = 0;
    float mDelay = 0;
    int mCleanups = 0;
    std::vector<float> mRunTimes;
};

class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Simulation::Clear();
    }
    void TearDown() override {
        Simulation::Clear();
        Time::Reset();
    }

    // Advances the clock in quarter-second frames (exact in binary), ticking each frame.
    void Run(float seconds, bool tick = true) {
        // Rounds to whole frames, so Run(0.5f) is two. With tick false the clock moves on, but due
        // events stay queued and mLastCount keeps its value.
        for (int frames = static_cast<int>(std::lround(seconds / 0.25f)); frames > 0; --frames) {
            Time::BeginFrame(0.25f);
            if (tick) mLastCount = Simulation::Tick();
        }
    }

    int mLastCount = -1;
    std::vector<std::string> mJournal;
};

TEST_F(SimulationTest, CallsRunInTimeOrderAtTheFirstTickAtOrAfterTheirTime) {
    std::vector<std::pair<int, float>> ran;
    for (int delay : {2, 1, 3}) {
        Simulation::ScheduleCall(static_cast<float>(delay),
                                 [&ran, delay] { ran.emplace_back(delay, Time::Now()); });
    }
    EXPECT_EQ(Simulation::Count(), 3);
    Run(1.0f);
    // After four frames the clock is at 1.0: the call with delay 1 has run, and those for 2 and 3
    // are waiting.
    EXPECT_EQ(mLastCount, 2);
    Run(3.0f);
    EXPECT_EQ(ran, (std::vector<std::pair<int, float>>{{1, 1.0f}, {2, 2.0f}, {3, 3.0f}}));
    EXPECT_EQ(mLastCount, 0);
}

TEST_F(SimulationTest, ScheduledCallIsTriggeredOnlyAfterItRan) {
    Simulation::CallPtr call = Simulation::ScheduleCall(0.5f);
    int runs = 0;
    // The action can be set after scheduling, since the queue holds this same object and reads it
    // when the call runs.
    call->Action = [&runs] { ++runs; };
    EXPECT_FALSE(call->IsTriggered);
    EXPECT_FLOAT_EQ(call->tick, 0.5f);
    Run(0.25f);
    EXPECT_EQ(runs, 0);
    Run(0.25f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(call->IsTriggered);
    EXPECT_FALSE(call->Action);  // cleaned up after it ran
}

TEST_F(SimulationTest, ZeroDelayFromInsideACallRunsInTheSameTick) {
    Simulation::ScheduleCall(0.25f, [this] {
        mJournal.push_back("outer");
        // Due at 0.25, which is the current time, so the running Tick() picks it up as well. The
        // "later" call is due at 1.25 and is the one that Tick() reports.
        Simulation::ScheduleCall(0, [this] { mJournal.push_back("inner"); });
        Simulation::ScheduleCall(1, [this] { mJournal.push_back("later"); });
    });
    Time::BeginFrame(0.25f);
    EXPECT_EQ(Simulation::Tick(), 1);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(SimulationTest, CancelledCallIsPoppedAtItsTimeAndDoesNothing) {
    int runs = 0;
    Simulation::CallPtr call = Simulation::ScheduleCall(0.5f, [&runs] { ++runs; });
    // Cancelling only marks the call. It still counts in the queue at 0.25 and leaves at 0.5
    // without running.
    call->Cancel();
    Run(0.25f);
    EXPECT_EQ(Simulation::Count(), 1);
    Run(0.25f);
    EXPECT_EQ(Simulation::Count(), 0);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(call->IsTriggered);
    EXPECT_FALSE(call->IsCanceled);  // cleaned up for reuse
}

TEST_F(SimulationTest, DueCallsWaitWhileNotTickedThenRunInTimeOrder) {
    for (float delay : {1.5f, 0.5f, 1.0f}) {
        Simulation::ScheduleCall(
            delay, [this, delay] { mJournal.push_back(std::to_string(delay).substr(0, 3)); });
    }
    Run(3.0f, false);
    EXPECT_TRUE(mJournal.empty());
    Time::BeginFrame(0.25f);
    EXPECT_EQ(Simulation::Tick(), 0);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"0.5", "1.0", "1.5"}));
}

TEST_F(SimulationTest, TickOnAnEmptyQueueReturnsZero) {
    EXPECT_EQ(Simulation::Tick(), 0);
    Simulation::ScheduleCall(10);
    // The call due at 10 isn't run, so the one returned is the number waiting.
    EXPECT_EQ(Simulation::Tick(), 1);
    Simulation::Clear();
    EXPECT_EQ(Simulation::Tick(), 0);
}

TEST_F(SimulationTest, ManyRandomCallsRunInNonDecreasingTimeOrder) {
    Platform::Random::InitState(7);
    std::vector<float> ticks;
    for (int i = 0; i < 300; ++i) {
        float delay = Platform::Random::Range(0.f, 5.f);
        Simulation::CallPtr call = Simulation::ScheduleCall(delay);
        // The raw pointer keeps the call from owning itself through its own action.
        call->Action = [&ticks, raw = call.get()] { ticks.push_back(raw->tick); };
    }
    // Runs to 5.25, past the largest possible delay, so all 300 calls have come due.
    Run(5.25f);
    ASSERT_EQ(ticks.size(), 300u);
    EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
}

TEST_F(SimulationTest, CallsAreNotPooledAfterTheyRan) {
    Simulation::ScheduleCall(0);  // the first one made the pool and took its only object
    Run(0.25f);
    EXPECT_TRUE(Simulation::HasPool(typeid(Simulation::Call)));
    // The pool exists, but the finished call was not put back into it.
    EXPECT_EQ(Simulation::PoolSize(typeid(Simulation::Call)), 0u);
}

TEST_F(SimulationTest, CachedEventReturnsToItsPoolAndIsReused) {
    // Taking the raw pointer lets the returned shared_ptr go at the end of the statement. Only the
    // queue then holds the event, which is what allows it to be pooled.
    CachedEvent* first = Simulation::Schedule<CachedEvent>(0.25f).get();
    Run(0.25f);
    EXPECT_EQ(Simulation::PoolSize(typeid(CachedEvent)), 1u);
    std::shared_ptr<CachedEvent> again = Simulation::Schedule<CachedEvent>(0.25f);
    EXPECT_EQ(again.get(), first);
    // The address alone could be a coincidence of allocation; the earlier run and clean-up still
    // being counted shows it is the same event.
    EXPECT_EQ(again->mRuns, 1);
    EXPECT_EQ(again->mCleanups, 1);
}

TEST_F(SimulationTest, CachedEventStillHeldByACallerIsNotReused) {
    std::shared_ptr<CachedEvent> kept = Simulation::Schedule<CachedEvent>(0.25f);
    // Measured after the event was taken, so the comparison holds whatever else the pool contains.
    const size_t spare = Simulation::PoolSize(typeid(CachedEvent));
    Run(0.25f);
    EXPECT_EQ(kept->mRuns, 1);
    EXPECT_EQ(Simulation::PoolSize(typeid(CachedEvent)), spare);
    // Handing out the kept event again would let two users share one object.
    EXPECT_NE(Simulation::Schedule<CachedEvent>(1).get(), kept.get());
}

TEST_F(SimulationTest, CachedEventWithoutPoolIsDroppedWithAnError) {
    struct Unpooled : Simulation::Event<Unpooled> {
        Unpooled() { ShouldCache = true; }
        void Execute() override { ++mRuns; }
        int mRuns = 0;
    };
    auto ev = std::make_shared<Unpooled>();  // never made through New: no pool exists
    // The event runs normally; the missing pool matters only when it is to be put back afterwards.
    Simulation::Reschedule(ev, 0);
    Platform::ScopedCapture log;
    Time::BeginFrame(0.25f);
    Simulation::Tick();
    EXPECT_EQ(ev->mRuns, 1);
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_EQ(log->Lines()[0].level, Platform::LogLevel::Error);
    // The logged type name includes the enclosing test function, so renaming this test or the
    // struct changes the expected text.
    EXPECT_EQ(log->Lines()[0].text,
              "No Pool for: Tandem::CoreTest::SimulationTest_CachedEventWithoutPoolIsDroppedWith"
              "AnError_Test::TestBody()::Unpooled");
    EXPECT_FALSE(Simulation::HasPool(typeid(Unpooled)));
}

TEST_F(SimulationTest, EventReschedulingItselfIsNotCleanedUpUntilItsLastRun) {
    std::shared_ptr<RepeatingEvent> ev = Simulation::Schedule<RepeatingEvent>(0.25f);
    ev->mSelf = ev;
    ev->mRepeats = 2;
    ev->mDelay = 0.5f;
    Run(1.0f);
    // Due at 0.25, 0.75 and 1.25. The clock is at 1.0 here, so the third run is pending and no
    // clean-up may have happened.
    EXPECT_EQ(ev->mRunTimes, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(ev->mCleanups, 0);
    Run(0.5f);
    EXPECT_EQ(ev->mRunTimes.size(), 3u);
    EXPECT_EQ(ev->mCleanups, 1);
}

TEST_F(SimulationTest, EventReschedulingItselfWithoutDelayRunsAgainInTheSameTick) {
    // Due exactly now and rescheduled for now: its tick does not grow, yet it is queued again
    // and must not be cleaned up or pooled while it waits.
    std::shared_ptr<RepeatingEvent> ev = Simulation::Schedule<RepeatingEvent>(0);
    ev->mSelf = ev;
    ev->mRepeats = 1;
    ev->mDelay = 0;
    ev.reset();  // only the queue holds it now: it may go back to the pool when done
    // Taken while the event is out of the pool, so its return shows as exactly one more.
    const size_t spare = Simulation::PoolSize(typeid(RepeatingEvent));
    EXPECT_EQ(Simulation::Tick(), 0);
    ASSERT_EQ(Simulation::PoolSize(typeid(RepeatingEvent)), spare + 1);
    std::shared_ptr<RepeatingEvent> back = Simulation::New<RepeatingEvent>();
    // The event taken back from the pool carries both run times and one clean-up, which belongs to
    // the last run.
    EXPECT_EQ(back->mRunTimes.size(), 2u);
    EXPECT_EQ(back->mCleanups, 1);
}

TEST_F(SimulationTest, ReschedulingAQueuedEventMovesItInsteadOfQueueingTwice) {
    int runs = 0;
    Simulation::CallPtr call = Simulation::ScheduleCall(3, [&runs] { ++runs; });
    Simulation::ScheduleCall(2);
    // Moves the call from 3 to 0.5. The count stays at 2 because the old entry is not left behind.
    Simulation::Reschedule(call, 0.5f);
    EXPECT_EQ(Simulation::Count(), 2);
    Run(0.5f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Simulation::Count(), 1);
    // Passes the call's former time of 3, where a leftover entry would have run it again.
    Run(3.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(SimulationTest, NanDelayIsLoggedAndTreatedAsNoDelay) {
    Platform::ScopedCapture log;
    int runs = 0;
    // NaN compares false with every number, so used as a due time it would break the queue's
    // ordering.
    Simulation::ScheduleCall(std::numeric_limits<float>::quiet_NaN(), [&runs] { ++runs; });
    Simulation::ScheduleCall(1, [&runs] { ++runs; });
    EXPECT_EQ(log->Count("Simulation delay is NaN", Platform::LogLevel::Error), 1);
    Run(1.0f);
    EXPECT_EQ(runs, 2);
}

TEST_F(SimulationTest, FailingActionPropagatesAndLeavesTheRestQueued) {
    Simulation::ScheduleCall(0.25f, [] { throw std::runtime_error("action failed"); });
    Simulation::ScheduleCall(0.5f, [this] { mJournal.push_back("behind"); });
    // Brings both calls due without running them, so a single Tick() could reach either.
    Run(0.5f, false);
    EXPECT_THROW(Simulation::Tick(), std::runtime_error);
    // The failing call had left the queue before its action threw. Only "behind" remains, and the
    // next Tick() runs it.
    EXPECT_EQ(Simulation::Count(), 1);
    EXPECT_TRUE(mJournal.empty());
    EXPECT_EQ(Simulation::Tick(), 0);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"behind"}));
}

TEST_F(SimulationTest, CallWithoutActionIsStillTriggered) {
    Simulation::CallPtr call = Simulation::ScheduleCall(0);
    Simulation::Tick();
    // Triggered means the call was reached at its time, not that it had an action to run.
    EXPECT_TRUE(call->IsTriggered);
}

TEST_F(SimulationTest, EventsCompareByTick) {
    // These are never queued. CompareTo() looks at tick alone, so two different events with the
    // same tick are equal.
    Simulation::Call early, late, same;
    early.tick = 1;
    late.tick = 2;
    same.tick = 1;
    EXPECT_EQ(early.CompareTo(late), -1);
    EXPECT_EQ(late.CompareTo(early), 1);
    EXPECT_EQ(early.CompareTo(same), 0);
}

}  // namespace Tandem::CoreTest
