/*
 * Exercises tweens that follow a path or shake a transform, along with the curves beneath them.
 * TweenPath and ShakeCurve are built and evaluated directly to check their geometry, then Tween
 * runs them on real transforms. Time moves only through the Frames helper, which begins a frame
 * and updates the TweenManager, so a test decides exactly how far a tween gets. Shakes draw on the
 * shared random generator, which is why it is seeded before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/tween/ShakeCurve.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPath.h"

using namespace Platform;

namespace {

class TweenPathShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::PlatformState::Reset();
        Random::InitState(2199032);
    }
    void TearDown() override { Platform::PlatformState::Reset(); }
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // The frame's time has to be set before the update, which moves the tweens on by it.
            Time::BeginFrame(dt);
            TweenManager::Get().Update();
        }
    }
    static Transform* NewTransform() { return &GameObject::Create("T")->transform(); }
    // Positions of a shake of `t`, frame by frame, until it has ended.
    static std::vector<Vector3> Record(Transform* t, Tween tween, float dt) {
        std::vector<Vector3> seen;
        // The cap ends the loop if a tween never finishes; the frame in which it ends is still
        // recorded.
        for (int i = 0; i < 1000 && tween.IsActive(); ++i) {
            Frames(1, dt);
            seen.push_back(t->LocalPosition());
        }
        return seen;
    }
};

float MinDistance(const std::vector<Vector3>& samples, Vector3 p) {
    // Larger than any distance in these tests, so an empty list of samples fails the "close
    // enough" checks.
    float best = 1e9f;
    for (Vector3 s : samples) best = std::min(best, Vector3::Distance(s, p));
    return best;
}

}  // namespace

// --- Paths

TEST_F(TweenPathShakeTest, APathReachesEveryPointInOrderAtEvenSpeed) {
    // The segments differ in length, about 2.24, 2.83, 2.45 and 3.32, so even speed and even time
    // per point are not the same thing.
    const std::vector<Vector3> pts = {{0, 0, 0}, {2, 1, 0}, {4, -1, 0}, {6, 0, 1}, {7, 3, 0}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(static_cast<int>(type));
        TweenPath path;
        path.Build(pts.data(), pts.size(), type, 10);
        EXPECT_EQ(path.Evaluate(0.f), pts.front());
        EXPECT_EQ(path.Evaluate(1.f), pts.back());
        // Below the first point's fraction of 0, so the strict comparison also holds for it.
        float previous = -1.f;
        for (size_t i = 0; i < pts.size(); ++i) {
            // The fraction goes by length, not by index: on the straight path point 1 lies near
            // 2.24 / 10.83 = 0.21, not at 1 / 4.
            float f = path.PointFraction(i);
            EXPECT_GT(f, previous);
            previous = f;
            Vector3 p = path.Evaluate(f);
            EXPECT_NEAR(Vector3::Distance(p, pts[i]), 0.f, 1e-4f);
        }
        // Constant speed: halfway in time between two points is halfway along the segment.
        for (size_t i = 0; i + 1 < pts.size() && type == PathType::Linear; ++i) {
            Vector3 mid = path.Evaluate((path.PointFraction(i) + path.PointFraction(i + 1)) / 2.f);
            EXPECT_NEAR(Vector3::Distance(mid, (pts[i] + pts[i + 1]) * 0.5f), 0.f, 1e-4f);
        }
        // The rest applies to the spline alone.
        if (type == PathType::Linear) continue;
        // On the smooth curve equal steps of t cover nearly equal lengths.
        float shortest = 1e9f, longest = 0.f;
        Vector3 last = path.Evaluate(0.f);
        for (int k = 1; k <= 50; ++k) {
            Vector3 p = path.Evaluate(static_cast<float>(k) / 50.f);
            float d = Vector3::Distance(last, p);
            shortest = std::min(shortest, d);
            longest = std::max(longest, d);
            last = p;
        }
        // Without a correction for arc length, equal steps of t would run faster on long or
        // sharply bent stretches than on short ones.
        EXPECT_LT(longest / shortest, 1.1f);
        // Fifty nearly equal steps must add up to about the whole length.
        EXPECT_NEAR(longest * 50.f, path.Length(), path.Length() * 0.1f);
    }
}

TEST_F(TweenPathShakeTest, CatmullRomBendsSmoothlyAndLinearDoesNot) {
    const std::vector<Vector3> pts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    TweenPath linear, spline;
    linear.Build(pts.data(), pts.size(), PathType::Linear, 10);
    spline.Build(pts.data(), pts.size(), PathType::CatmullRom, 10);
    // Halfway along the first segment the straight path is on the line, the spline below it.
    EXPECT_NEAR(linear.SegmentPoint(0, 0.5f).y, 0.f, 1e-6f);
    // The path turns up towards the third point, so the spline arrives at the second already
    // climbing and has to dip first. If the control point before the start has y = 0, the weights
    // -1, 9, 9, -1 over 16 give y = -1/16 here.
    EXPECT_LT(spline.SegmentPoint(0, 0.5f).y, -0.01f);
    EXPECT_GT(spline.Length(), linear.Length() * 0.99f);
}

TEST_F(TweenPathShakeTest, DegeneratePaths) {
    TweenPath path;
    Vector3 one{1, 2, 3};
    path.Build(&one, 1, PathType::CatmullRom, 10);
    // A single point makes no segment, so every t must give that point.
    EXPECT_EQ(path.Evaluate(0.5f), one);
    const std::vector<Vector3> same = {one, one, one};
    path.Build(same.data(), same.size(), PathType::CatmullRom, 0);  // resolution raised to 1
    EXPECT_EQ(path.Evaluate(0.5f), one);
    // Points that coincide give a total length of zero, and Evaluate must still answer without
    // dividing by it.
    EXPECT_EQ(path.Length(), 0.f);
}

TEST_F(TweenPathShakeTest, APathTweenRunsFromTheTransformThroughItsPoints) {
    // The flying reward's hover: 5 points from where it is, Catmull-Rom, InOutQuad, 4 s.
    Transform* t = NewTransform();
    t->SetPosition({4, 0, 150});
    const std::vector<Vector3> pts = {
        {4, 0.1f, 150}, {2.4f, 0.12f, 150}, {0.8f, -0.1f, 150}, {-0.8f, 0.1f, 150}, {-2, 3, 150}};
    // The list leaves out where the transform stands; the tween takes its current position as the
    // start and goes on to the first point.
    Tween tween = Tween::Path(t, pts, 4.f).SetEase(Ease::InOutQuad);
    std::vector<Vector3> seen;
    // 400 frames of 0.01 s are just the 4 s of the tween, so it has to be over by then.
    for (int i = 0; i < 400 && tween.IsActive(); ++i) {
        Frames(1, 0.01f);
        seen.push_back(t->Position());
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(t->Position(), pts.back());
    // No frame needs to land exactly on a point, so each one only has to be passed closely.
    for (Vector3 p : pts) EXPECT_LT(MinDistance(seen, p), 0.02f);
    // Every point has z = 150, so the curve has no reason to leave that plane.
    for (Vector3 s : seen) EXPECT_NEAR(s.z, 150.f, 1e-3f);
}

TEST_F(TweenPathShakeTest, LocalRelativeAndIncrementalPaths) {
    Transform* parent = NewTransform();
    parent->SetPosition({100, 0, 0});
    Transform* t = &GameObject::Create("Child", parent)->transform();
    t->SetLocalPosition({1, 0, 0});
    // Relative points are offsets from the start, so the first loop runs from (1, 0, 0) by (1, 1,
    // 0) to (1, 2, 0). The incremental second loop begins there and adds the same 2 again, ending
    // at (1, 4, 0).
    Tween::LocalPath(t, {{0, 1, 0}, {0, 2, 0}}, 1.f, PathType::Linear)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetLoops(2, LoopType::Incremental);
    Frames(4, 0.25f);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 2, 0));
    Frames(2, 0.25f);
    EXPECT_NEAR(Vector3::Distance(t->LocalPosition(), {1, 3, 0}), 0.f, 1e-5f);
    Frames(2, 0.25f);
    EXPECT_NEAR(Vector3::Distance(t->LocalPosition(), {1, 4, 0}), 0.f, 1e-5f);
    // The local x of 1 on top of the parent's 100.
    EXPECT_NEAR(t->Position().x, 101.f, 1e-5f);
}

TEST_F(TweenPathShakeTest, APathWithoutPointsStaysPutButCompletes) {
    ScopedCapture capture;
    Transform* t = NewTransform();
    t->SetPosition({1, 1, 1});
    bool done = false;
    // An empty path is reported when the tween is made, but it still runs its 0.5 s, so code
    // waiting for the completion is not left hanging.
    Tween::Path(t, {}, 0.5f).OnComplete([&] { done = true; });
    EXPECT_TRUE(capture->Contains("Tween Path: the path has no points"));
    Frames(2, 0.25f);
    EXPECT_TRUE(done);
    EXPECT_EQ(t->Position(), Vector3(1, 1, 1));
}

// --- Shakes

TEST_F(TweenPathShakeTest, ShakeCurveWaypointsFadeToNothing) {
    ShakeCurve curve;
    curve.Build(1.f, {2, 2, 2}, 10, 90, true);
    const std::vector<Vector3>& w = curve.Waypoints();
    ASSERT_EQ(w.size(), 10u);  // vibrato x duration
    for (size_t i = 0; i < w.size(); ++i) {
        // The strength of 2 on every axis bounds the length of a swing, which is not the diagonal
        // 3.46. It falls evenly: 2 at i = 0, 1.33 at i = 3, 0 at i = 9.
        EXPECT_NEAR(w[i].Length(), 2.f * (1.f - static_cast<float>(i) / 9.f), 1e-4f);
    }
    EXPECT_EQ(w.back(), Vector3::Zero());
    EXPECT_EQ(curve.Evaluate(0.f), Vector3::Zero());
    EXPECT_EQ(curve.Evaluate(1.f), Vector3::Zero());
    // The curve leaves zero at the start and reaches the first of its ten waypoints after a tenth
    // of the time.
    EXPECT_EQ(curve.Evaluate(0.1f), w[0]);
    // Without fading every swing has full strength; short shakes still get two waypoints.
    curve.Build(0.05f, {1, 1, 1}, 10, 90, false);
    // 10 x 0.05 is only half a waypoint, which is raised to the minimum of two.
    ASSERT_EQ(curve.Waypoints().size(), 2u);
    EXPECT_NEAR(curve.Waypoints()[0].Length(), 1.f, 1e-4f);
}

TEST_F(TweenPathShakeTest, ShakeRandomnessBoundsTheTurnBetweenSwings) {
    for (float randomness : {0.f, 30.f, 90.f}) {
        SCOPED_TRACE(randomness);
        ShakeCurve curve;
        curve.Build(2.f, {1, 1, 1}, 10, randomness, false);
        const std::vector<Vector3>& w = curve.Waypoints();
        for (size_t i = 1; i + 1 < w.size(); ++i) {
            // The angle between a swing and the reverse of the one before.
            float cosine = Vector3::Dot(w[i].Normalized(), -w[i - 1].Normalized());
            // Randomness is the largest angle by which a swing may miss the exact reverse: 0
            // forces a cosine of 1, 30 allows down to 0.87 and 90 down to 0.
            EXPECT_GE(cosine, std::cos(randomness * kDeg2Rad) - 1e-4f);
        }
    }
}

TEST_F(TweenPathShakeTest, ShakeStaysWithinItsStrengthAndReturnsToItsStart) {
    // The camera's shake: vibrato 10, randomness 90, fading out.
    Transform* t = NewTransform();
    const Vector3 start{3, 4, 5};
    t->SetLocalPosition(start);
    bool done = false;
    Tween shake =
        Tween::ShakePosition(t, 0.5f, 0.3f, 10, 90, true).OnComplete([&] { done = true; });
    std::vector<Vector3> seen = Record(t, shake, 1.f / 60.f);
    EXPECT_TRUE(done);
    // Compared exactly: a small rest left by each shake would add up over many of them.
    EXPECT_EQ(t->LocalPosition(), start);
    float farthest = 0.f;
    for (Vector3 p : seen) farthest = std::max(farthest, Vector3::Distance(p, start));
    // Without a lower bound a shake that never moved would pass as well.
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LE(farthest, 0.3f + 1e-4f);
}

TEST_F(TweenPathShakeTest, ASeedRepeatsTheShake) {
    Transform* t = NewTransform();
    auto run = [&](uint32_t seed) {
        // Seeded before the shake is made, so every number it draws comes from this seed.
        Random::InitState(seed);
        return Record(t, Tween::ShakePosition(t, 0.5f, 1.f), 1.f / 60.f);
    };
    std::vector<Vector3> first = run(7);
    std::vector<Vector3> again = run(7);
    std::vector<Vector3> other = run(8);
    // The recorded positions can match because each shake puts t back exactly where it began.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(TweenPathShakeTest, RotationShakeReturnsToItsAngles) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles({0, 45, 0});
    Quaternion before = t->LocalRotation();
    Tween shake = Tween::ShakeRotation(t, 0.4f, Vector3{0, 0, 20});
    bool moved = false;
    // The shake takes about 24 of these frames; 100 is only a stop for one that does not end.
    for (int i = 0; i < 100 && shake.IsActive(); ++i) {
        Frames(1, 1.f / 60.f);
        Vector3 f = t->LocalRotation() * Vector3::Up();
        // A swing about z tilts the up direction. A distance of 0.05 is a tilt of about 2.9
        // degrees, well inside the strength of 20.
        moved = moved || Vector3::Distance(f, before * Vector3::Up()) > 0.05f;
    }
    EXPECT_TRUE(moved);
    Vector3 forward = t->LocalRotation() * Vector3::Forward();
    EXPECT_NEAR(Vector3::Distance(forward, before * Vector3::Forward()), 0.f, 1e-5f);
}
