/*
 * Samples, reverses, rescales, extends and clamps small curves and compares the resulting keys or
 * values. Apart from sampling, the helpers change the curve they are given, so a test that needs
 * the original keeps a copy.
 */
#include "core/extensions/AnimationCurveExtensions.h"

#include <gmock/gmock.h>

namespace App::AnimationCurveExtensions
{
namespace
{

using testing::ElementsAre;

TEST(CurveExtensions, SamplingSpansTheKeysWhereverTheyStart)
{
    for (const float start : {-5.0f, 0.0f, 10.0f})
    {
        const Curve curve({{start, -1}, {start + 1, 2}, {start + 2, 7}});
        EXPECT_EQ(GetLowestValue(curve, 2), -1.0f) << start;
        EXPECT_EQ(GetHighestValue(curve, 2), 7.0f) << start;
        EXPECT_EQ(GetValueAt(curve, 0.5f), 2.0f) << start;
    }
}

TEST(CurveExtensions, ReversingMirrorsTheCurveBetweenItsKeysToo)
{
    // The keys span 1 to 4, so time t is mirrored to 5 - t: the value at 1.25 must turn up at
    // 3.75.
    const Curve curve({{1, 0, 0, 3}, {2, 4, -1, 2}, {4, 1, 5, 0}});
    Curve reversed = curve;
    Reverse(reversed);
    for (float time = 1.0f; time <= 4.0f; time += 0.25f)
        EXPECT_NEAR(reversed.Evaluate(5.0f - time), curve.Evaluate(time), 1e-5f) << time;
}

TEST(CurveExtensions, ScalingHoldsTheLowestKeyAndAppendingCountsFromTheLast)
{
    Curve curve({{1, 2}, {2, 3}});
    // The length grows from 1 to 2 and the height from 1 to 4, measured from the key (1, 2), so
    // (2, 3) moves to (3, 6). Appended times then count from 3.
    ScaleTo(curve, 2, 4);
    Keyframe more[] = {{1, 0}, {2, 1}};
    Append(curve, more);
    EXPECT_THAT(curve.Keys(), ElementsAre(Keyframe{1, 2}, Keyframe{3, 6}, Keyframe{4, 0}, Keyframe{5, 1}));
}

TEST(CurveExtensions, ClampingFlattensOnlyTheSegmentsThatLeaveTheRange)
{
    // Only the second segment rises above 1, so its end value drops to 1 and its two inner
    // tangents become 0. The first segment keeps its slopes.
    Curve curve({{0, 0, 1, 1}, {1, 0.9f, 1, 3}, {2, 1.5f, -3, 2}});
    ClampValues(curve, 0, 1, true);
    EXPECT_THAT(curve.Keys(), ElementsAre(Keyframe{0, 0, 1, 1}, Keyframe{1, 0.9f, 1, 0}, Keyframe{2, 1, 0, 2}));
}

} // namespace
} // namespace App::AnimationCurveExtensions
