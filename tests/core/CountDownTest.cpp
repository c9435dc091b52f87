/*
 * Pins down the timing rules of the countdown timer by driving the global clock by hand: each step
 * begins a frame of a chosen length and then ticks the timer, which reads that frame's time. Tests
 * that only need to know when it fires use the shared helper, while the rest tick the timer
 * themselves to step in between frames. The clock is static, so it is reset around every test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CountDown.h"
#include "platform/Time.h"

namespace Tandem::CoreTest {

using Platform::Time;

class CountDownTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // Ticks the timer once per frame of `frameTime`; returns the 1-based ticks that fired.
    std::vector<int> Fired(CountDown& timer, float frameTime, int ticks) {
        std::vector<int> fired;
        int tick = 0;
        // Replaces the timer's action with one that refers to locals of this call, so the timer
        // must not be ticked after the return without a new action.
        timer.mAction = [&fired, &tick] { fired.push_back(tick); };
        for (tick = 1; tick <= ticks; ++tick) {
            Time::BeginFrame(frameTime);
            timer.Tick();
        }
        return fired;
    }

    int mFires = 0;
};

TEST_F(CountDownTest, OvershootIsDiscardedEachPeriod) {
    CountDown timer(1.0f, nullptr, "save");
    // Four frames reach 1.2 s and fire. Carrying the extra 0.2 s over would give 1.1 s on the 7th
    // tick.
    EXPECT_EQ(Fired(timer, 0.3f, 12), (std::vector<int>{4, 8, 12}));  // not on the 7th
}

TEST_F(CountDownTest, FrameLongerThanSeveralPeriodsFiresOnce) {
    CountDown timer(0.1f, nullptr, "short");
    EXPECT_EQ(Fired(timer, 0.3f, 2), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(timer.CurTime(), 0.f);
}

TEST_F(CountDownTest, TargetOfZeroOrLessFiresEveryTick) {
    for (float target : {0.f, -1.f}) {
        CountDown timer(target, nullptr, "every");
        EXPECT_EQ(Fired(timer, 0.25f, 3), (std::vector<int>{1, 2, 3})) << target;
    }
}

TEST_F(CountDownTest, ResetRestartsThePeriod) {
    CountDown timer(
        1.0f, [this] { ++mFires; }, "reset");
    for (int i = 0; i < 3; ++i) {  // 0.75 s of a 1 s period
        Time::BeginFrame(0.25f);
        timer.Tick();
    }
    // Without this the next tick would complete the second and fire.
    timer.Reset();
    for (int i = 0; i < 3; ++i) {
        Time::BeginFrame(0.25f);
        timer.Tick();
    }
    EXPECT_EQ(mFires, 0);
    Time::BeginFrame(0.25f);
    timer.Tick();
    EXPECT_EQ(mFires, 1);  // 1 s after the reset
}

TEST_F(CountDownTest, ActionRunsAfterTheRestartAndMayRetarget) {
    CountDown timer(0.5f, nullptr, "retarget");
    std::vector<int> fired;
    std::vector<float> curTimeSeen;
    int tick = 0;
    timer.mAction = [&] {
        fired.push_back(tick);
        curTimeSeen.push_back(timer.CurTime());
        timer.mTargetTime = 1.0f;  // affects the next period
    };
    for (tick = 1; tick <= 6; ++tick) {
        Time::BeginFrame(0.25f);
        timer.Tick();
    }
    // Two frames fill the first 0.5 s; the new 1 s target then takes four more, hence tick 6.
    EXPECT_EQ(fired, (std::vector<int>{2, 6}));
    EXPECT_EQ(curTimeSeen, (std::vector<float>{0.f, 0.f}));
}

TEST_F(CountDownTest, NullActionStillRestartsEachPeriod) {
    CountDown timer(0.5f, nullptr, "idle");
    for (int i = 0; i < 3; ++i) {
        Time::BeginFrame(0.25f);
        timer.Tick();
    }
    // The second tick reaches 0.5 s and restarts, so only the third tick's time remains.
    EXPECT_FLOAT_EQ(timer.CurTime(), 0.25f);
}

TEST_F(CountDownTest, CountsScaledFrameTime) {
    CountDown timer(
        0.5f, [this] { ++mFires; }, "scaled");
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 3; ++i) {
        Time::BeginFrame(0.25f);  // 0.125 s of game time each
        timer.Tick();
    }
    EXPECT_EQ(mFires, 0);
    Time::BeginFrame(0.25f);
    timer.Tick();
    EXPECT_EQ(mFires, 1);
    Time::SetTimeScale(1.f);
}

}  // namespace Tandem::CoreTest
