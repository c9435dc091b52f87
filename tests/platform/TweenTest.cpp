/*
 * Drives the tween engine with hand-fed frame times and checks the values it writes, the callbacks
 * it runs and which handles stay live. Most tests build a tween on a transform, on a small opacity
 * component or on plain variables, then step time through the fixture's Frames helper, which sets
 * the clock before each tween update. The clock, the tween manager and the scene are shared by the
 * whole process, so the fixture resets the platform state on both sides of each test. Step lengths
 * such as 0.25 are exact in binary, which lets many checks name the very frame on which something
 * must happen. The last test leaves the helper aside and lets the application loop do the
 * stepping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

using namespace Platform;

namespace {

// An opacity group as the UI toolkit has them.
class Group : public Component {
public:
    float Alpha() const { return mAlpha; }
    // The write count lets a test prove that the fade really reached this setter before it
    // destroys the object.
    void SetAlpha(float a) {
        mAlpha = a;
        ++mWrites;
    }
    float mAlpha = 1.f;
    int mWrites = 0;
};

// Tests change process-wide settings such as the time scale and the default ease and may end with
// tweens still running, so the reset before and after keeps them from affecting each other.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::PlatformState::Reset(); }
    void TearDown() override { Platform::PlatformState::Reset(); }
    // One frame as the loop runs it: the clock, then the tween step.
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // The clock must go first, because the tween update takes its step from the frame just
            // begun. Swapped, each update would work with the previous frame's time.
            Time::BeginFrame(dt);
            TweenManager::Get().Update();
        }
    }
    static Transform* NewTransform(const std::string& name = "T") {
        // The pointer does not own the object. Tests that need the object gone destroy it
        // themselves.
        return &GameObject::Create(name)->transform();
    }
};

// For values that come out of arithmetic, compared per component. Where a tween has to land on its
// end exactly, the tests use EXPECT_EQ instead, so replacing one with the other changes what is
// being checked.
void ExpectVec(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// --- Reaching the end

TEST_F(TweenTest, MoveScaleAndFadeLandExactlyOnTheirEnds) {
    Transform* a = NewTransform("A");
    Transform* b = NewTransform("B");
    Transform* c = NewTransform("C");
    // Values for which start + (end - start) is not end in float arithmetic.
    a->SetPosition({3.3f, 0.2f, 0.3f});
    b->SetLocalScale({0.9f, 0.9f, 0.9f});
    Group* group = c->gameObject().AddComponent<Group>();
    const Vector3 moveEnd{0.1f, -1.3f, 2.9f};
    const Vector3 scaleEnd{0.1f, 0.1f, 1.f};
    Tween move = Tween::Move(a, moveEnd, 0.3f);
    // OutBack runs past its end before settling, so an exact landing shows that the last step
    // writes the end value itself rather than an eased approximation.
    Tween scale = Tween::Scale(b, scaleEnd, 0.3f).SetEase(Ease::OutBack);
    Tween fade = Tween::Fade(group, 0.35f, 0.3f).SetEase(Ease::InOutSine);
    // 17 frames of 1/60 s make about 0.283 s, just short of the 0.3 s duration, so the tween must
    // still be active and away from its end.
    Frames(17, 1.f / 60.f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_NE(a->Position(), moveEnd);
    Frames(1, 1.f / 60.f);  // 18 frames of 1/60 s make 0.3 s
    EXPECT_EQ(a->Position(), moveEnd);
    EXPECT_EQ(b->LocalScale(), scaleEnd);
    EXPECT_EQ(group->Alpha(), 0.35f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, StartsOnTheNextFrameFromTheValueItFindsThen) {
    Transform* t = NewTransform();
    // The frame is begun by hand so that the tween is created between the clock step and the tween
    // update, as game code running inside a frame would do it.
    Time::BeginFrame(0.25f);
    Tween tween = Tween::LocalMove(t, {4, 0, 0}, 1.f).SetEase(Ease::Linear);
    TweenManager::Get().Update();  // the frame it was made in does not count
    EXPECT_EQ(t->LocalPosition(), Vector3::Zero());
    t->SetLocalPosition({2, 0, 0});  // moved before its first step: that is its start
    Frames(1, 0.25f);
    // The start was read as 2, not 0, so a quarter of the way gives 2 + (4 - 2) * 0.25 = 2.5. A
    // start read at creation would have given 1.
    ExpectVec(t->LocalPosition(), {2.5f, 0, 0});
    Frames(3, 0.25f);
    EXPECT_EQ(t->LocalPosition(), Vector3(4, 0, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
    Transform* parent = NewTransform("Parent");
    parent->SetPosition({10, 0, 0});
    Transform* child = &GameObject::Create("Child", parent)->transform();
    // Move works in world space: with the parent at x = 10, reaching world 12 means local 2. The
    // LocalMove further down ends at local -1, which is world 9.
    Tween::Move(child, {12, 0, 0}, 0.5f);
    Frames(2, 0.25f);
    ExpectVec(child->Position(), {12, 0, 0});
    ExpectVec(child->LocalPosition(), {2, 0, 0});
    Tween::LocalMove(child, {-1, 0, 0}, 0.5f);
    Frames(2, 0.25f);
    ExpectVec(child->Position(), {9, 0, 0});
}

TEST_F(TweenTest, FloatAndVectorValuesThroughGetterAndSetter) {
    float value = 2.f;
    Vector3 vec{1, 1, 1};
    // Both lambdas refer to locals of this test, so the tweens must finish before it returns. The
    // four quarter-second frames below cover their full second.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f).SetEase(Ease::Linear);
    Tween::To([&] { return vec; }, [&](Vector3 v) { vec = v; }, Vector3{3, 5, 1}, 1.f)
        .SetEase(Ease::InQuad);
    Frames(2, 0.25f);
    // Halfway in time, the linear float is at 2 + 8 * 0.5 = 6. InQuad has only covered 0.5 * 0.5 =
    // 0.25 of the way, so the vector is at 1 + 2 * 0.25 = 1.5 and 1 + 4 * 0.25 = 2, and z stays at
    // 1 because its start and end agree.
    EXPECT_FLOAT_EQ(value, 6.f);
    ExpectVec(vec, {1.5f, 2.f, 1.f});
    Frames(2, 0.25f);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(vec, Vector3(3, 5, 1));
}

TEST_F(TweenTest, RelativeEndsAndGivenStartValues) {
    Transform* t = NewTransform();
    t->SetLocalPosition({1, 2, 3});
    Tween::LocalMove(t, {1, 0, -1}, 0.5f).SetRelative();
    Frames(2, 0.25f);
    // The end counts as an offset from the start: (1, 2, 3) + (1, 0, -1) = (2, 2, 2).
    EXPECT_EQ(t->LocalPosition(), Vector3(2, 2, 2));
    // A given start replaces what the transform holds, from the first step.
    Tween::Scale(t, 1.f, 1.f).SetStartValue(Vector3::Zero()).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    ExpectVec(t->LocalScale(), {0.25f, 0.25f, 0.25f});
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    Transform* t = NewTransform();
    Tween::LocalMove(t, {1, 0, 0}, 1.f);
    Frames(2, 0.25f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear tween would be at 0.5.
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.75f);
    Frames(2, 0.25f);
    // The first tween has finished by now, so only the one created next depends on the new
    // default. It runs from 1 to 0 and passes 0.5 at half time; with OutQuad it would be at 0.25.
    TweenManager::Get().SetDefaultEase(Ease::Linear);
    Tween::LocalMove(t, {0, 0, 0}, 1.f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.5f);
}

// --- Loops

TEST_F(TweenTest, LoopKinds) {
    // One row per loop setting, for a linear move from 0 to 1 with cycles of one second. Restart
    // repeats 0 to 1, Yoyo turns round on every second cycle, and Incremental starts each cycle
    // where the last one ended, so three cycles end at 3.
    struct Case {
        LoopType type;
        int loops;
        float at025, at125, at225;  // value 0.25 s into each cycle
        float final;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 0.25f, 0.25f, 0.25f, 1.f},
        {LoopType::Yoyo, 3, 0.25f, 0.75f, 0.25f, 1.f},
        {LoopType::Yoyo, 2, 0.25f, 0.75f, 0.f, 0.f},  // an even count ends back at the start
        {LoopType::Incremental, 3, 0.25f, 1.25f, 2.25f, 3.f},
    };
    for (const Case& c : cases) {
        // Names the failing row as a number: the numeric loop type times ten plus the loop count.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // Each row starts with an empty manager, so a tween left over from a failed row cannot add
        // to the next one.
        TweenManager::Get().Reset();
        Transform* t = NewTransform();
        int steps = 0, completes = 0;
        Tween tween = Tween::LocalMove(t, {1, 0, 0}, 1.f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completes; });
        Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(t->LocalPosition().x, c.at025);
        // Four quarter-second frames are exactly one cycle, so this lands at the same point of the
        // second cycle, 1.25 s in.
        Frames(4, 0.25f);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        EXPECT_FLOAT_EQ(t->LocalPosition().x, c.at125);
        // The two-cycle row is over at 2 s and has no third cycle to sample, so its at225 value is
        // not read.
        if (c.loops == 3) {
            Frames(4, 0.25f);
            EXPECT_FLOAT_EQ(t->LocalPosition().x, c.at225);
        }
        Frames(2, 0.25f);  // a quarter second before the end
        EXPECT_TRUE(tween.IsActive());
        Frames(1, 0.25f);
        EXPECT_EQ(t->LocalPosition().x, c.final);
        // The step callback runs at the end of every cycle, the last one included, while the
        // completion callback runs once for the whole tween.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

// On the way back the ease is read at the mirrored time, not started afresh. At 1.25 s that is
// OutQuad(0.75) = 1 - 0.25 * 0.25 = 0.9375; a new OutQuad from 1 to 0 would be at 0.5625.
TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsInTime) {
    Transform* t = NewTransform();
    Tween::LocalMove(t, {1, 0, 0}, 1.f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.4375f);  // OutQuad(0.25)
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.9375f);  // OutQuad(0.75) on the way back
}

TEST_F(TweenTest, EndlessYoyoSwingsBetweenBothEnds) {
    // A dial needle swinging between +90 and -90 degrees until the window closes.
    Transform* needle = NewTransform();
    needle->SetLocalEulerAngles({0, 0, 90});
    Tween swing = Tween::LocalRotate(needle, {0, 0, -90}, 1.f)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1, LoopType::Yoyo);
    // Both start beyond the far side of the swing, so the first frame replaces them and no
    // starting value can pass for a measured one.
    float lowest = 180.f, highest = -180.f;
    for (int i = 0; i < 400; ++i) {
        // 1/64 s is exact in binary and 64 frames make one cycle, so the needle is sampled right
        // at both turning points. The lower bound also relies on the angle being read back as -90
        // and not as 270.
        Frames(1, 1.f / 64.f);
        float z = needle->LocalEulerAngles().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(lowest, -90.f, 0.01f);
    EXPECT_NEAR(highest, 90.f, 0.01f);
    EXPECT_EQ(swing.CompletedLoops(), 6);  // 400 / 64 s
    EXPECT_TRUE(swing.IsPlaying());
    EXPECT_EQ(Tween::KillTarget(needle), 1);
}

TEST_F(TweenTest, AFrameLongerThanACycleCarriesOver) {
    Transform* t = NewTransform();
    int steps = 0;
    Tween tween = Tween::LocalMove(t, {1, 0, 0}, 0.125f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Incremental)
                      .OnStepComplete([&] { ++steps; });
    Frames(1, 0.3125f);  // two and a half cycles in one frame
    // 0.3125 / 0.125 = 2.5, so the step callback must run twice in this single update. Incremental
    // then gives two whole lengths plus half of the third, x = 2.5.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(tween.CompletedLoops(), 2);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 2.5f);
}

TEST_F(TweenTest, EndlessIncrementalSpinKeepsTurning) {
    // The model preview's spin: (0,0,0) to (0,360,0) in 5 s, linear, incremental, endless.
    Transform* t = NewTransform();
    // 0 and 360 degrees are the same orientation, so the model only turns if the tween
    // interpolates angles and not the two end orientations.
    Tween spin = Tween::LocalRotate(t, {0, 360, 0}, 5.f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
    Frames(5, 0.25f);  // 1.25 s: a quarter turn
    // 1.25 s of 5 s is 90 degrees about y, which carries forward onto right. Comparing directions
    // avoids depending on how many full turns the angle has gathered.
    ExpectVec(t->LocalRotation() * Vector3::Forward(), Vector3::Right(), 1e-4f);
    Frames(400, 0.25f);  // 20 turns later, same place
    ExpectVec(t->LocalRotation() * Vector3::Forward(), Vector3::Right(), 1e-3f);
    spin.Complete();  // no effect on an endless tween
    EXPECT_TRUE(spin.IsPlaying());
    // Rewound and paused it sits at the start; played again it goes on from there.
    spin.Rewind();
    EXPECT_FALSE(spin.IsPlaying());
    ExpectVec(t->LocalRotation() * Vector3::Forward(), Vector3::Forward(), 1e-4f);
    // Without the pause, this second would have turned the model by 72 degrees.
    Frames(4, 0.25f);
    ExpectVec(t->LocalRotation() * Vector3::Forward(), Vector3::Forward(), 1e-4f);
    spin.Play();
    Frames(5, 0.25f);
    ExpectVec(t->LocalRotation() * Vector3::Forward(), Vector3::Right(), 1e-4f);
}

TEST_F(TweenTest, RelativeRotationAddsToTheCurrentAngle) {
    // The spin wheel: turn by (target - current + 1080) degrees about z.
    Transform* wheel = NewTransform();
    wheel->SetLocalEulerAngles({0, 0, 30});
    const float target = -90.f;
    // From 30 degrees this gives -90 - 30 + 1080 = 960. The wheel ends at 30 + 960 = 990 degrees,
    // which is two full turns plus 270, the same orientation as -90.
    float by = target - wheel->LocalEulerAngles().z + 1080.f;
    int quarterTurns = 0;
    float last = 30.f;
    Tween::LocalRotate(wheel, {0, 0, by}, 3.f).SetRelative().OnUpdate([&] {
        float z = wheel->LocalEulerAngles().z;
        // Counts the updates in which the angle changed by more than one degree. With the default
        // OutQuad over 12 frames even the last step is 960 / 144, about 6.7 degrees, so a smooth
        // turn clears the limit of 8 easily and a single jump does not.
        if (std::abs(z - last) > 1.f) ++quarterTurns;
        last = z;
    });
    Frames(12, 0.25f);
    // The final angle may differ from the target by whole turns, so the check compares where each
    // rotation takes the same vector.
    ExpectVec(wheel->LocalRotation() * Vector3::Right(),
              Quaternion::Euler(0, 0, target) * Vector3::Right(), 1e-4f);
    EXPECT_GT(quarterTurns, 8);  // it turned, it did not just jump
}

// --- Delay and time

TEST_F(TweenTest, DelayWaitsBeforeTheFirstCycleOnly) {
    Transform* t = NewTransform();
    bool started = false;
    Tween::LocalMove(t, {1, 0, 0}, 1.f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2)
        .OnStart([&] { started = true; });
    Frames(1, 0.25f);
    EXPECT_FALSE(started);
    t->SetLocalPosition({0.5f, 0, 0});  // the start is read after the delay
    // The delay is used up exactly at the end of this frame: the tween starts and reads its start
    // value, but no time is left to move it.
    Frames(1, 0.25f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.5f);
    Frames(2, 0.25f);
    // Half of the way from the late start: 0.5 + (1 - 0.5) * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.75f);
    Frames(3, 0.25f);  // second cycle at 0.25 s, no second delay
    // Since the delay ended 1.25 s have passed, so the second cycle is a quarter through: 0.5 +
    // 0.5 * 0.25 = 0.625. A repeated delay would have left it waiting.
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.625f);
}

TEST_F(TweenTest, ADelayEndingMidFrameGivesTheRestToTheTween) {
    Transform* t = NewTransform();
    Tween::LocalMove(t, {1, 0, 0}, 1.f).SetEase(Ease::Linear).SetDelay(0.125f);
    Frames(1, 0.25f);
    // The delay takes 0.125 s of the 0.25 s frame and the remaining 0.125 s already moves the
    // tween.
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.125f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Transform* window = NewTransform("Window");
    Transform* unit = NewTransform("Unit");
    window->SetLocalScale(Vector3::Zero());
    Time::SetTimeScale(0.f);
    bool opened = false;
    // SetUpdate(true) puts this tween on unscaled time. The one on the unit keeps the default and
    // stands still while the time scale is 0, though it still counts as playing.
    Tween::Scale(window, 1.f, 0.3f).SetUpdate(true).OnComplete([&] { opened = true; });
    Tween scaled = Tween::LocalMove(unit, {1, 0, 0}, 0.3f);
    Frames(18, 1.f / 60.f);
    EXPECT_TRUE(opened);
    EXPECT_EQ(window->LocalScale(), Vector3::One());
    EXPECT_EQ(unit->LocalPosition(), Vector3::Zero());
    EXPECT_TRUE(scaled.IsPlaying());
    // Twice the time scale: half the frames.
    Time::SetTimeScale(2.f);
    // Nine frames of 1/60 s at double speed make 0.3 s of scaled time, the whole duration. The
    // paused frames before must not have used up any of it.
    Frames(9, 1.f / 60.f);
    EXPECT_EQ(unit->LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tween timer = Tween::DelayedCall(0.5f, [&] { ++calls; });
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    Frames(4, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.IsActive());
}

// --- Control

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd) {
    Transform* a = NewTransform("A");
    Transform* b = NewTransform("B");
    std::vector<std::string> log;
    Tween ta = Tween::LocalMove(a, {1, 0, 0}, 1.f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { log.push_back("a:complete"); })
                   .OnKill([&] { log.push_back("a:kill"); });
    Tween tb = Tween::LocalMove(b, {1, 0, 0}, 1.f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { log.push_back("b:complete"); })
                   .OnKill([&] { log.push_back("b:kill"); });
    Frames(2, 0.25f);
    // A plain kill leaves the value alone and runs only the kill callback. Kill(true) first writes
    // the end value and runs the completion callback, then the kill callback.
    ta.Kill();
    tb.Kill(true);
    EXPECT_FLOAT_EQ(a->LocalPosition().x, 0.5f);
    EXPECT_EQ(b->LocalPosition().x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:kill", "b:complete", "b:kill"}));
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(a->LocalPosition().x, 0.5f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    ta.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameStillReadsTheStart) {
    Transform* t = NewTransform();
    t->SetLocalPosition({5, 0, 0});
    std::vector<std::string> log;
    Tween tween = Tween::LocalMove(t, {1, 0, 0}, 1.f)
                      .SetLoops(3, LoopType::Incremental)
                      .OnStart([&] { log.push_back("start"); })
                      .OnComplete([&] { log.push_back("complete"); });
    // No frame has run, so Complete has to do the work of the first step itself: read the start,
    // run the start callback, then jump to the end of all three cycles.
    tween.Complete();
    EXPECT_EQ(t->LocalPosition(), Vector3(-7, 0, 0));  // 5 + 3 * (1 - 5)
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausePlayRestartAndRewind) {
    Transform* t = NewTransform();
    int starts = 0;
    // Without SetAutoKill(false) the tween would be killed on completion, and the Restart and
    // Rewind calls below would reach a dead handle.
    Tween tween =
        Tween::LocalMove(t, {1, 0, 0}, 1.f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] {
            ++starts;
        });
    Frames(1, 0.25f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // Paused frames add no time, so the three frames after Play are just enough to bring the tween
    // from 0.25 to its end.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.25f);
    tween.Play();
    Frames(3, 0.25f);
    EXPECT_EQ(t->LocalPosition().x, 1.f);
    // Kept after completion, it can be played again.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    // Restart writes the start value at once, before another frame runs, and the tween then plays.
    // Rewind does the same but leaves it paused.
    EXPECT_EQ(t->LocalPosition().x, 0.f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.5f);
    tween.Rewind();
    EXPECT_EQ(t->LocalPosition().x, 0.f);
    Frames(2, 0.25f);
    EXPECT_EQ(t->LocalPosition().x, 0.f);
    // The start callback belongs to the first start only; neither Restart nor Rewind brings it
    // back.
    EXPECT_EQ(starts, 1);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    Transform* t = NewTransform();
    std::vector<std::string> log;
    Tween::LocalMove(t, {1, 0, 0}, 0.5f)
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // Four frames play the two half-second cycles. The other two show that nothing more is logged
    // once the tween is dead.
    Frames(6, 0.25f);
    const std::vector<std::string> expected = {"start",  "update", "update",   "step", "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, CallbacksMayControlTheirOwnTween) {
    Transform* t = NewTransform();
    // Killed from its update: no completion.
    bool completed = false;
    // The handle is declared first because the callback refers to it by name. It is assigned once
    // the chain has been built, which works because the callback waits for a later frame.
    Tween a;
    a = Tween::LocalMove(t, {1, 0, 0}, 1.f).OnUpdate([&] { a.Kill(); }).OnComplete([&] {
        completed = true;
    });
    // 1.25 s is longer than the one-second move, so a tween that had survived its own kill would
    // have completed by now.
    Frames(5, 0.25f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(a.IsActive());
    // Restarted from its completion: it is not killed and plays once more.
    int completes = 0;
    Tween b;
    b = Tween::LocalMove(t, {2, 0, 0}, 0.5f).OnComplete([&] {
        // The count limits this to one restart; without it the tween would start over after every
        // completion.
        if (++completes == 1) b.Restart();
    });
    Frames(2, 0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(b.IsPlaying());
    Frames(2, 0.25f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, ATweenStartedOnCompletionChainsTheNextMove) {
    // The flying coin: a burst, then the flight to the counter.
    Transform* coin = NewTransform();
    bool arrived = false;
    Tween::Move(coin, {0, 1, 0}, 0.5f).OnComplete([&] {
        // This tween is created in the middle of the manager's own update, so the manager must
        // cope with additions while it steps. The new tween waits for the next frame, which is why
        // the coin still sits exactly at (0, 1, 0) after the first two.
        Tween::Move(coin, {5, 5, 0}, 0.5f).OnComplete([&] { arrived = true; });
    });
    Frames(2, 0.25f);
    EXPECT_EQ(coin->Position(), Vector3(0, 1, 0));
    Frames(1, 0.25f);
    EXPECT_FALSE(arrived);
    EXPECT_NE(coin->Position(), Vector3(0, 1, 0));
    Frames(1, 0.25f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(coin->Position(), Vector3(5, 5, 0));
}

TEST_F(TweenTest, KillByTargetObjectOrId) {
    Transform* a = NewTransform("A");
    Transform* b = NewTransform("B");
    Transform* c = NewTransform("C");
    Group* group = b->gameObject().AddComponent<Group>();
    Tween move = Tween::LocalMove(a, {1, 0, 0}, 1.f);
    Tween scale = Tween::Scale(a, 2.f, 1.f);
    // The target here is the component, not the transform, so this tween and the spin below have
    // different targets on the same scene object.
    Tween fade = Tween::Fade(group, 0.f, 1.f);
    Tween spin = Tween::LocalRotate(b, {0, 90, 0}, 1.f).SetId(7);
    Tween other = Tween::LocalMove(c, {1, 0, 0}, 1.f).SetId(7);
    // Has neither target nor id, so it must survive every targeted kill below, including those for
    // a null target and for id 0.
    Tween free = Tween::DelayedCall(1.f, [] {});
    EXPECT_TRUE(Tween::IsTweening(a));
    EXPECT_EQ(Tween::KillTarget(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_FALSE(move.IsActive() || scale.IsActive());
    // By the scene object: the tweens of its transform and of its other components.
    EXPECT_TRUE(Tween::IsTweening(&b->gameObject()));
    EXPECT_EQ(Tween::KillTarget(&b->gameObject()), 2);
    EXPECT_FALSE(fade.IsActive() || spin.IsActive());
    // The spin carried id 7 as well but died with its object, so one match is left. Passing true
    // also moves it to its end.
    EXPECT_EQ(Tween::KillId(7, true), 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(c->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(Tween::KillTarget(nullptr), 0);
    EXPECT_EQ(Tween::KillId(0), 0);  // 0 is no id
    EXPECT_TRUE(free.IsActive());
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

// --- Safety

TEST_F(TweenTest, TweensOnADestroyedObjectEndQuietly) {
    GameObject* go = GameObject::Create("Doomed");
    Group* group = go->AddComponent<Group>();
    int callbacks = 0;
    Tween move = Tween::Move(&go->transform(), {1, 0, 0}, 1.f)
                     .OnUpdate([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; })
                     .OnKill([&] { ++callbacks; });
    Tween fade = Tween::Fade(group, 0.f, 1.f).OnComplete([&] { ++callbacks; });
    Tween paused = Tween::Scale(&go->transform(), 2.f, 1.f);
    // A paused tween does not advance, yet the manager still has to drop it once its target is
    // gone.
    paused.Pause();
    Frames(1, 0.25f);
    // The single call is the move's update callback. After the object is destroyed not even the
    // kill callback may run.
    EXPECT_EQ(callbacks, 1);
    Object::Destroy(go);
    Scene::Active().FlushDestroyed();
    Frames(1, 0.25f);
    EXPECT_EQ(callbacks, 1);  // the group's setter is not called either (ASan would tell)
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, ControlCallsOnATweenWhoseTargetIsGone) {
    GameObject* go = GameObject::Create("Doomed");
    Group* group = go->AddComponent<Group>();
    bool completed = false;
    Tween fade = Tween::Fade(group, 0.f, 1.f).OnComplete([&] { completed = true; });
    Frames(1, 0.25f);
    // Read while the component still exists; after the flush below the pointer must not be used.
    int writes = group->mWrites;
    EXPECT_GT(writes, 0);
    Object::Destroy(go);
    Scene::Active().FlushDestroyed();
    // No update has run since the object went away, so Complete must check the target itself
    // before it writes a value or calls back.
    fade.Complete();  // between frames, before the tween step has noticed
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, BadInputIsReportedAndHarmless) {
    ScopedCapture capture;
    // A rejected tween gives an empty handle that still accepts the whole chain of settings, so
    // callers need no check in between. The callback fails the test if it is ever run.
    Tween none = Tween::Move(nullptr, {1, 0, 0}, 1.f).SetLoops(3).OnComplete([] { FAIL(); });
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(capture->Contains("Tween Move: the target transform is missing"));
    EXPECT_FALSE(Tween::To(
                     nullptr, [](float) {}, 1.f, 1.f)
                     .IsActive());
    EXPECT_FALSE(Tween::Fade(
                     nullptr, [] { return 1.f; }, [](float) {}, 0.f, 1.f)
                     .IsActive());
    // A negative time plays as zero: done on the first frame.
    Transform* t = NewTransform();
    // Both the duration and the delay are negative. With each taken as zero, the first frame
    // writes the end value and finishes the tween.
    Tween quick = Tween::LocalMove(t, {1, 0, 0}, -2.f).SetDelay(-1.f);
    EXPECT_TRUE(capture->Contains("Tween LocalMove: bad time -2, using 0"));
    Frames(1, 0.25f);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_FALSE(quick.IsActive());
    // Zero-length cycles of an endless tween take one frame each rather than hanging.
    int steps = 0;
    Tween::LocalMove(t, {2, 0, 0}, 0.f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Frames(3, 0.25f);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, RecordsAreReusedAndOldHandlesStayDead) {
    Transform* t = NewTransform();
    Tween first = Tween::LocalMove(t, {1, 0, 0}, 0.25f);
    Frames(1, 0.25f);
    EXPECT_FALSE(first.IsActive());
    for (int round = 0; round < 5; ++round) {
        std::vector<Tween> batch;
        for (int i = 0; i < 20; ++i) batch.push_back(Tween::Scale(t, 2.f, 0.5f));
        // Half a second finishes the whole batch, so its 20 records are free again before the next
        // round asks for them.
        Frames(2, 0.25f);
        for (const Tween& tw : batch) EXPECT_FALSE(tw.IsActive());
    }
    // 101 tweens have run by now, but never more than 20 at once, so the pool has grown only to
    // that peak.
    EXPECT_EQ(TweenManager::Get().PoolSize(), 20);
    // The first handle's record now serves another tween: the old handle must not reach it.
    Tween now = Tween::LocalMove(t, {3, 0, 0}, 1.f);
    // The record may have a new user, so the old handle has to be recognised as stale and not
    // merely point at a slot.
    first.Kill();
    first.Pause();
    EXPECT_TRUE(now.IsPlaying());
    EXPECT_FALSE(first == now);
}

// --- In the application loop

TEST_F(TweenTest, TheLoopAdvancesTweensAfterTheFrameUpdates) {
    // A window that opens with a 0.3 s unscaled scale effect while the game is paused.
    class Opener : public Component {
    public:
        void Update() override {
            // Opens once. The marker is negative because 0 is a valid clock time.
            if (mOpenedAt >= 0.f) return;
            mOpenedAt = Time::UnscaledNow();
            transform().SetLocalScale(Vector3::Zero());
            // The callback holds a raw this pointer. The tween targets this component's own
            // transform, and tweens on a destroyed object end without calling back.
            Tween::Scale(&transform(), 1.f, 0.3f).SetUpdate(true).OnComplete([this] {
                mDoneAfter = Time::UnscaledNow() - mOpenedAt;
            });
        }
        float mOpenedAt = -1.f;
        float mDoneAfter = -1.f;
    };
    Application::Get().Reset();
    // Here the application's own Frame has to run the tween step, so the manager is installed in
    // the loop instead of being updated by the Frames helper.
    TweenManager::Install();
    Time::SetTimeScale(0.f);
    Opener* opener = GameObject::Create("Win")->AddComponent<Opener>();
    for (int i = 0; i < 30; ++i) Application::Get().Frame(1.f / 60.f);
    // The effect starts on the frame after the opening one and takes 18 frames, 0.3 s. Counting
    // the opening frame as well would give about 0.283 s, far outside the tolerance.
    EXPECT_NEAR(opener->mDoneAfter, 0.3f, 1e-4f);
    EXPECT_EQ(opener->transform().LocalScale(), Vector3::One());
    Application::Get().Reset();
}
