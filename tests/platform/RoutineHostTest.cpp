/*
 * Checks how RoutineHost starts, resumes and ends coroutines. Start runs a routine up to its first
 * wait, and after that Frame moves the clock and lets the host resume what is due. The routines
 * write to a log as they go, and the tests compare that log to see what ran in which frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RoutineHost.h"
#include "platform/Time.h"

using namespace Platform;

namespace {

class RoutineHostTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Frame(float dt = 0.1f) {
        // The clock moves before the host updates, so waits are measured against the time of the
        // new frame.
        Time::BeginFrame(dt);
        host.Update();
    }
    RoutineHost host;
    std::vector<std::string> log;
};

TEST_F(RoutineHostTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    // The captures live in the lambda object and not in the coroutine, so the lambda has to stay
    // alive while its routine can still run. Keeping it in a named local does that.
    auto r = [this]() -> Routine {
        log.push_back("a");
        co_await NextFrame{};
        log.push_back("b");
        co_await NextFrame{};
        log.push_back("c");
    };
    RoutineHandle h = host.Start(r());
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Frame();
    EXPECT_FALSE(host.IsRunning(h));
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineHostTest, WaitSecondsUsesScaledTimeAndRealtimeIgnoresScale) {
    auto scaled = [this]() -> Routine {
        co_await WaitSeconds{1.f};
        log.push_back("scaled");
    };
    auto real = [this]() -> Routine {
        co_await WaitSecondsRealtime{1.f};
        log.push_back("real");
    };
    Time::SetTimeScale(0.f);
    host.Start(scaled());
    host.Start(real());
    // Twelve frames of 0.1 s make 1.2 s, enough to pass the wait of 1 s in spite of rounding. At
    // scale 0 the scaled clock stands still, so only the realtime wait ends.
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    Time::SetTimeScale(1.f);
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineHostTest, WaitingForAnotherRoutineResumesWhenItFinishes) {
    auto child = [this](int frames) -> Routine {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        log.push_back("child done");
    };
    auto parent = [this, &child]() -> Routine {
        co_await host.Start(child(2));
        log.push_back("parent resumed");
        co_await host.Start(child(0));  // finishes at once
        log.push_back("parent end");
    };
    host.Start(parent());
    EXPECT_TRUE(log.empty());
    Frame();
    Frame();
    // The parent goes on in the same frame in which the child ends. The second child ends inside
    // Start, yet waiting for it still costs the parent a frame, so "parent end" is not here yet.
    EXPECT_EQ(log, (std::vector<std::string>{"child done", "parent resumed", "child done"}));
    Frame();
    EXPECT_EQ(log.back(), "parent end");
}

TEST_F(RoutineHostTest, StopByHandleAndByName) {
    auto forever = [this](std::string tag) -> Routine {
        for (;;) {
            log.push_back(tag);
            co_await NextFrame{};
        }
    };
    RoutineHandle a = host.Start(forever("a"), "A");
    host.Start(forever("b"), "B");
    host.Stop(a);
    host.Stop("B");
    host.Stop(RoutineHandle{9999});  // unknown: nothing happens
    // Both routines logged once when they were started; clearing that leaves only what would run
    // after the stop.
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.Count(), 0);
}

TEST_F(RoutineHostTest, RoutineMayStopItself) {
    RoutineHandle self;
    auto r = [this, &self]() -> Routine {
        // This wait is needed: the handle is assigned only after Start returns, so a stop before
        // the first wait would use an empty one.
        co_await NextFrame{};
        log.push_back("before");
        // Stopping does not cut the routine off in mid-run. It goes on to its next wait and is not
        // resumed from there.
        host.Stop(self);
        co_await NextFrame{};
        log.push_back("after");
    };
    self = host.Start(r());
    Frame();
    Frame();
    Frame();
    EXPECT_FALSE(host.IsRunning(self));
    EXPECT_EQ(log, std::vector<std::string>{"before"});
}

TEST_F(RoutineHostTest, ExceptionEndsOnlyThatRoutine) {
    auto bad = []() -> Routine {
        co_await NextFrame{};
        // Thrown after a wait, so it comes up while the host is updating. The host has to catch it
        // there, end this routine and still serve the other one.
        throw std::runtime_error("boom");
    };
    auto good = [this]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back("good");
    };
    RoutineHandle b = host.Start(bad());
    host.Start(good());
    Frame();
    EXPECT_FALSE(host.IsRunning(b));
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"good"});
}

}  // namespace

namespace {

// Frames of ended routines are reused for new ones: a reused frame must start clean, and
// routines of different sizes living side by side must keep their own locals.
TEST_F(RoutineHostTest, ReusedFramesKeepEachRoutinesOwnState) {
    int sum = 0;
    auto small = [&sum](int value) -> Routine {
        co_await NextFrame{};
        sum += value;
    };
    auto large = [&sum](int value) -> Routine {
        // The array is used on both sides of the wait, so it must live in the coroutine frame.
        // That makes this frame much larger than the small one, and a mix-up of frames would spoil
        // its values.
        int locals[64];
        for (int i = 0; i < 64; ++i) locals[i] = value + i;
        co_await NextFrame{};
        for (int i = 0; i < 64; ++i) sum += locals[i] - i;
    };
    int expected = 0;
    for (int round = 0; round < 50; ++round) {
        for (int k = 0; k < 8; ++k) {
            const int value = round * 10 + k;
            host.Start(k % 2 ? small(value) : large(value));
            // The large routine adds its value once per element, since the index is taken off
            // again. In round 3, k = 2 gives value 32 and adds 64 · 32 = 2048, while k = 3 is a
            // small routine and adds 33.
            expected += k % 2 ? value : 64 * value;
        }
        // One frame ends all eight routines of the round, so their frames are free for the next.
        Frame();
    }
    EXPECT_EQ(sum, expected);
}

}  // namespace
