/*
 * Checks the two ways of shaping progress over time: the fixed formulas behind Easing::Evaluate
 * and the keyframed AnimationCurve. The easing tests compare single points with a table and then
 * sweep the enum for exact end values. The curve tests build small curves by factory, by key list
 * and by AddKey, and compare Evaluate with Hermite results at, between and outside the keys. The
 * calls under test are given all their input directly, so no engine or frame loop is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"

namespace {

using engine::AnimationCurve;
using engine::Ease;
using engine::Easing;
using engine::Keyframe;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the standard easing formulas.
const EasePoint kEasePoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
};

TEST(Easing, MatchesStandardFormulasAtTablePoints) {
    for (const auto& p : kEasePoints) {
        // The tolerance covers float error and the rounding of table values such as 0.2928932.
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 2e-5f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
    }
}

TEST(Easing, EveryShapeStartsAtZeroAndEndsAtOne) {
    // The sweep casts every integer between the two enumerators back to Ease, so it relies on the
    // values having no gaps, and an ease placed after InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        // Equality is exact on purpose. The plain InExpo formula 2^(10(t - 1)) gives about 0.00098
        // at t = 0, so the ends have to come out as exactly 0 and 1 regardless.
        EXPECT_EQ(Easing::Evaluate(ease, 0.f), 0.f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.f), 1.f) << e;
        // Progress outside 0 to 1 is held at the nearer end.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.f) << e;
    }
}

TEST(AnimationCurve, EaseInOutHitsKeysAndFollowsHermiteBetween) {
    // The arguments are start time, start value, end time and end value, so this curve falls from
    // 1 to 0.
    AnimationCurve curve = AnimationCurve::EaseInOut(0.f, 1.f, 1.f, 0.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.f), 1.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 0.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // Flat tangents: h00(0.25) = 2s^3 - 3s^2 + 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.84375f);
    // Outside the keys the end values hold.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 1.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.f), 0.f);
}

TEST(AnimationCurve, UsesTangentsScaledBySegmentLength) {
    // Out-tangent 2 from (0, 0), in-tangent 0 into (1, 1); then a second, longer segment.
    AnimationCurve curve({{0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, 0.f, 1.f}, {3.f, 2.f, 0.f, 0.f}});
    // With a segment length of 1, the out-tangent adds 0.125 * 2 = 0.25 and the right key adds 0.5
    // * 1, giving 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 1.f);
    // Segment of length 2: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125 at its middle.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 0.5f * 1.f + 0.125f * 2.f * 1.f + 0.5f * 2.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.f), 2.f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndStepsHoldTheLeftValue) {
    AnimationCurve curve;
    // A curve without keys reads 0 at any time asked here, and one with a single key reads that
    // key's value even before its time.
    EXPECT_EQ(curve.Evaluate(0.3f), 0.f);
    curve.AddKey({1.f, 5.f, 0.f, 0.f});
    EXPECT_EQ(curve.Evaluate(0.3f), 5.f);
    // This key is added second but has the earlier time, so it must move to the front. Its
    // infinite out-tangent makes the segment a step: the value stays 3 up to time 1 and then
    // becomes 5.
    curve.AddKey({0.f, 3.f, 0.f, std::numeric_limits<float>::infinity()});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 0.f);
    EXPECT_EQ(curve.Evaluate(0.99f), 3.f);
    EXPECT_EQ(curve.Evaluate(1.f), 5.f);
}

TEST(AnimationCurve, LinearCurveIsAStraightLine) {
    AnimationCurve curve = AnimationCurve::Linear(0.f, 2.f, 4.f, 10.f);
    // The slope is (10 - 2) / 4 = 2, so time 1 gives 2 + 2 = 4 and time 3 gives 2 + 6 = 8.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 4.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.f), 8.f);
}

}  // namespace
