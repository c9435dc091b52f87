/*
 * Checks the easing functions, the enum name parser, the tween argument table and the spline by
 * comparing their results with values worked out by hand. TweenEasing::Get hands back a function
 * that takes start, end and a fraction of the way, so the cases call it directly without a running
 * tween. The cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tween/CRSpline.h"
#include "tween/TweenArgs.h"
#include "tween/TweenEasing.h"
#include "tween/TweenEnumNames.h"

namespace {

using Platform::Vector3;
using Tandem::CRSpline;
using Tandem::EaseType;
using Tandem::TweenEasing;

TEST(TweenEasingTest, EveryCurveStartsAndEndsOnItsValues) {
    // The loop casts plain integers, so it relies on the curve values running without gaps from 0
    // to easeInOutElastic. A curve placed after that value would not be tested here.
    for (int i = 0; i <= static_cast<int>(EaseType::easeInOutElastic); ++i) {
        auto f = TweenEasing::Get(static_cast<EaseType>(i));
        ASSERT_NE(f, nullptr) << i;
        // The tolerance leaves room for curves that do not quite meet their ends: an exponential
        // ease off by 2^-10 of the range 5 misses by about 0.0049.
        EXPECT_NEAR(f(2, 7, 0), 2, 6e-3f) << "ease " << i;
        EXPECT_NEAR(f(2, 7, 1), 7, 6e-3f) << "ease " << i;
    }
    EXPECT_EQ(TweenEasing::Get(EaseType::punch), nullptr);
}

TEST(TweenEasingTest, ShapesOfTheNamedCurves) {
    struct Case {
        EaseType type;
        float at;
        float expected;
    };
    // Worked values: easeOutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and easeInOutCubic at 0.25 is 4 *
    // 0.25^3 = 0.0625.
    const Case cases[] = {
        {EaseType::linear, 0.25f, 0.25f},      {EaseType::easeInQuad, 0.5f, 0.25f},
        {EaseType::easeOutQuad, 0.5f, 0.75f},  {EaseType::easeInCubic, 0.5f, 0.125f},
        {EaseType::easeInOutQuad, 0.5f, 0.5f}, {EaseType::easeOutBounce, 1 / 2.75f, 1.f},
        {EaseType::easeInSine, 1.f, 1.f},      {EaseType::easeInOutCubic, 0.25f, 0.0625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TweenEasing::Get(c.type)(0, 1, c.at), c.expected, 1e-4f)
            << static_cast<int>(c.type);
    // Back curves overshoot their range; elastic ones ring around the end.
    EXPECT_LT(TweenEasing::Get(EaseType::easeInBack)(0, 1, 0.2f), 0.f);
    EXPECT_GT(TweenEasing::Get(EaseType::easeOutBack)(0, 1, 0.8f), 1.f);
    EXPECT_GT(TweenEasing::Get(EaseType::easeOutElastic)(0, 1, 0.1f), 1.f);
    // The spring passes its end before settling on it.
    EXPECT_GT(TweenEasing::Spring(0, 1, 0.6f), 1.f);
    EXPECT_FLOAT_EQ(TweenEasing::Spring(0, 1, 2.f), 1.f);  // clamped
}

TEST(TweenEasingTest, PunchAndClerp) {
    EXPECT_EQ(TweenEasing::Punch(3, 0), 0);
    EXPECT_EQ(TweenEasing::Punch(3, 1), 0);
    // The wave has a period of 0.3 and fades by 2^(-10t): at 0.1 this is 3 * 0.5 * sin(120
    // degrees), about 1.299.
    float expected = 3 * std::pow(2.f, -1.f) * std::sin(0.1f * 2 * 3.14159265f / 0.3f);
    EXPECT_NEAR(TweenEasing::Punch(3, 0.1f), expected, 1e-4f);
    // Angles go the short way round.
    EXPECT_FLOAT_EQ(TweenEasing::Clerp(350, 10, 1), 370);
    // The difference of 340 degrees becomes -20, and the result is not wrapped back into 0 to 360.
    EXPECT_FLOAT_EQ(TweenEasing::Clerp(10, 350, 1), -10);
    EXPECT_FLOAT_EQ(TweenEasing::Clerp(10, 100, 0.5f), 55);
}

TEST(TweenEasingTest, EnumNamesIgnoreCase) {
    EaseType e = EaseType::linear;
    EXPECT_TRUE(Tandem::TweenEnumNames::Parse("EASEOUTBOUNCE", e));
    EXPECT_EQ(e, EaseType::easeOutBounce);
    EXPECT_FALSE(Tandem::TweenEnumNames::Parse("bouncy", e));
    // A failed parse leaves the output as it was.
    EXPECT_EQ(e, EaseType::easeOutBounce);
    Tandem::LoopType l = Tandem::LoopType::none;
    EXPECT_TRUE(Tandem::TweenEnumNames::Parse("pingpong", l));
    EXPECT_EQ(l, Tandem::LoopType::pingPong);
}

TEST(TweenArgsTest, CleanLowersKeysAndMakesNumbersFloats) {
    Tandem::TweenArgs a;
    a.Set("Time", int32_t{2});
    a.Set("DELAY", 0.5);
    a.Set("name", std::string("n"));
    Tandem::TweenArgs c = a.Clean();
    EXPECT_EQ(c.Get<float>("time"), 2.f);
    EXPECT_EQ(c.Get<float>("delay"), 0.5f);
    EXPECT_EQ(c.GetString("name"), "n");
    EXPECT_FALSE(c.Has("Time"));
    EXPECT_EQ(a.Size(), 3u);  // the original is untouched
    EXPECT_TRUE(a.Has("Time"));
}

TEST(CRSplineTest, PassesThroughItsPointsAndMeasuresItsLength) {
    std::vector<Vector3> line{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    CRSpline s(line);
    ASSERT_EQ(s.pts.size(), 5u);
    // The added end points are 2 * 0 - 5 = -5 and 2 * 10 - 5 = 15.
    EXPECT_EQ(s.pts.front(), (Vector3{-5, 0, 0}));  // mirrored ends
    EXPECT_EQ(s.pts.back(), (Vector3{15, 0, 0}));
    EXPECT_NEAR(s.Interp(0).x, 0, 1e-5f);
    EXPECT_NEAR(s.Interp(0.5f).x, 5, 1e-5f);
    EXPECT_NEAR(s.Interp(1).x, 10, 1e-5f);
    EXPECT_NEAR(s.Interp(7).x, 10, 1e-5f);  // clamped
    EXPECT_NEAR(CRSpline::PathLength(line), 10, 1e-3f);
    EXPECT_EQ(CRSpline::PathLength({{1, 1, 1}}), 0);
}

TEST(CRSplineTest, ClosedPathsTakeTheirEndsFromTheOtherSide) {
    std::vector<Vector3> loop{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 0}};
    CRSpline s(loop);
    // First and last points are equal here, so the neighbour before the start is loop[2] and the
    // one after the end is loop[1].
    EXPECT_EQ(s.pts.front(), loop[2]);
    EXPECT_EQ(s.pts.back(), loop[1]);
}

}  // namespace
