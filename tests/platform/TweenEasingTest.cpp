/*
 * Checks Easing::Evaluate, which maps progress in [0, 1] to the share of the way covered, as a
 * plain function of curve and t. One test walks the whole enumeration for its ends, one compares
 * points worked out from the formulas, and two check shape: symmetry between the in, out and
 * in-out forms, and a steady rise. The last covers names and a value past the enumeration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Easing.h"

using namespace Platform;

namespace {

// Lets a test count through the curves, and also make a value that names none, as
// At(Easing::kCount) does.
Ease At(int i) {
    return static_cast<Ease>(i);
}

// Pairs whose out-curve is the in-curve turned half round: Out(t) = 1 - In(1 - t).
struct Mirror {
    Ease in, out, inOut;
};
const Mirror kMirrors[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

}  // namespace

TEST(TweenEasingTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i < Easing::kCount; ++i) {
        SCOPED_TRACE(Easing::Name(At(i)));
        // The comparison is exact. An exponential curve such as 2^(10 * (t - 1)) is still about
        // 0.001 at t = 0, so the ends need values of their own.
        EXPECT_EQ(Easing::Evaluate(At(i), 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(At(i), 1.f), 1.f);
        // Outside [0, 1] the ends hold, so overshooting clocks never run the curve further.
        EXPECT_EQ(Easing::Evaluate(At(i), -0.5f), 0.f);
        EXPECT_EQ(Easing::Evaluate(At(i), 1.5f), 1.f);
        // NaN fails every ordered comparison, so a clamp by < and > alone would let it through.
        EXPECT_EQ(Easing::Evaluate(At(i), std::nanf("")), 0.f);
        // Close to the ends the curves are continuous.
        EXPECT_NEAR(Easing::Evaluate(At(i), 1e-4f), 0.f, 0.02f);
        // 0.02 leaves room for the circular curves, which are vertical at one end: OutCirc(1e-4)
        // is sqrt(1 - 0.9999^2), about 0.014.
        EXPECT_NEAR(Easing::Evaluate(At(i), 1.f - 1e-4f), 1.f, 0.02f);
    }
}

TEST(TweenEasingTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad uses 2 * t^2 up to the middle, 0.125 at 0.25, and 1 - 2 * (1 - t)^2 after it,
    // 0.875 at 0.75. InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0877. The three
    // OutBounce points lie on different pieces: the one at 0.5 is 7.5625 * (0.5 - 1.5 / 2.75)^2 +
    // 0.75 = 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.f - std::cos(3.14159265f / 4.f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.146446609f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        // Back: overshoot 1.70158.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        // Bounce: 7.5625 t^2 pieces.
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::InBounce, 0.5f, 0.234375f},
        // Elastic, period 0.3: at 0.5 the sine sits at 5/6 pi.
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(TweenEasingTest, OutCurvesMirrorInCurvesAndInOutIsSymmetric) {
    for (const Mirror& m : kMirrors) {
        SCOPED_TRACE(Easing::Name(m.in));
        // k = 0 and 20 are left to the exact test of the ends. For OutQuad at 0.25 the mirror
        // gives 1 - 0.75^2 = 0.4375.
        for (int k = 1; k < 20; ++k) {
            float t = static_cast<float>(k) / 20.f;
            EXPECT_NEAR(Easing::Evaluate(m.out, t), 1.f - Easing::Evaluate(m.in, 1.f - t), 1e-5f);
            EXPECT_NEAR(Easing::Evaluate(m.inOut, t) + Easing::Evaluate(m.inOut, 1.f - t), 1.f,
                        1e-5f);
        }
        EXPECT_NEAR(Easing::Evaluate(m.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(TweenEasingTest, PlainCurvesRiseSteadilyWithinTheRange) {
    // Bounce is absent as well: OutBounce touches 1 at t = 1 / 2.75 and falls back before it rises
    // again.
    const Ease steady[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                           Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                           Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
                           Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,  Ease::InOutQuint,
                           Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo, Ease::InCirc,
                           Ease::OutCirc,    Ease::InOutCirc};
    for (Ease e : steady) {
        SCOPED_TRACE(Easing::Name(e));
        float previous = 0.f;
        for (int k = 1; k <= 100; ++k) {
            float v = Easing::Evaluate(e, static_cast<float>(k) / 100.f);
            EXPECT_GE(v, previous - 1e-6f);
            EXPECT_LE(v, 1.f);
            previous = v;
        }
    }
    // Back and elastic curves leave the range on purpose.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.f);
    // 0.2^2 * (2.70158 * 0.2 - 1.70158) is about -0.046.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.f);
}

TEST(TweenEasingTest, NamesAndValuesOutsideTheEnumeration) {
    EXPECT_STREQ(Easing::Name(Ease::OutQuad), "OutQuad");
    EXPECT_STREQ(Easing::Name(Ease::InOutBounce), "InOutBounce");
    EXPECT_STREQ(Easing::Name(At(Easing::kCount)), "?");
    EXPECT_FLOAT_EQ(Easing::Evaluate(At(Easing::kCount), 0.4f), 0.4f);  // plays linear
}
