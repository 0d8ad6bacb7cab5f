/*
 * Checks whole-number, saturating and geometric helpers, then the easing curves. Many cases sit at
 * the limits of their types, where plain arithmetic would overflow. The curves are first swept for
 * their ends and for jumps, then the intricate ones are pinned to a value at one point.
 */
#include "core/math/Easing.h"
#include "core/math/FixedMathUtils.h"
#include "core/math/MathUtil.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using namespace MathUtil;

TEST(MathUtil, WholeNumbersRoundAndWrapAtTheirEdges)
{
    for (const auto& [amount, thirds] : {std::pair(0, 0), {1, 1}, {3, 1}, {4, 2}})
        EXPECT_EQ(DivideRoundUp(amount, 3), thirds) << amount;
    // Both bounds can come out: 20 wraps to 10 but -10 wraps to 0. For INT_MIN the remainder by 10
    // is -8, which lands on 2.
    for (const auto& [value, wrapped] : {std::pair(10, 10), {11, 1}, {20, 10}, {-1, 9}, {-10, 0}, {INT_MIN, 2}})
        EXPECT_EQ(Wrap(value, 0, 10), wrapped) << value;
    // Values round down, as 1299 gives 1200, but with the flag set a small value such as 40 is
    // raised to one full step.
    for (const auto& [value, rounded] : {std::pair(40, 100), {100, 100}, {1299, 1200}})
        EXPECT_EQ(RoundToGranularity(value, 100, true), rounded) << value;
    // A half goes to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(RoundToNumDecimals(2.5f, 0), 2.0);
    EXPECT_EQ(InverseLerp0100(0, 0, 5), 0);

    std::vector<std::int64_t> chunks;
    DistributeValuesIntoChunksLong(11, 3, chunks);
    // The last chunk takes the remainder: 11 / 3 is 3, leaving 3, 3 and 5. Asking for zero chunks
    // leaves the list as it was.
    DistributeValuesIntoChunksLong(11, 0, chunks);
    EXPECT_THAT(chunks, testing::ElementsAre(3, 3, 5));
}

TEST(MathUtil, SaturatingArithmeticStopsAtTheRightEnd)
{
    EXPECT_EQ(SaturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(SaturatingAdd(-1, INT64_MIN), INT64_MIN);
    // The true result is 2^63, one more than the type can hold.
    EXPECT_EQ(SaturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(SaturatingSubtract(-2, INT64_MAX), INT64_MIN);
    EXPECT_EQ(SaturatingMultiply(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
}

TEST(MathUtil, TheEllipsePointLiesInTheGivenDirectionForAnyAngle)
{
    for (float angle = -720.0f; angle <= 720.0f; angle += 15.0f)
    {
        // The angle is the direction seen from the centre, not the parameter of the ellipse. At 45
        // degrees the point is about (1.79, 1.79), whereas (4 cos, 2 sin) would give (2.83, 1.41),
        // which lies in another direction.
        const Vector2 offset = SampleEllipseEdgePoint(angle, 10, 20, 4, 2) - Vector2(10, 20);
        const Vector2 direction(std::cos(angle * Engine::Deg2Rad), std::sin(angle * Engine::Deg2Rad));
        EXPECT_NEAR(Distance(Normalized(offset), direction), 0.0f, 1e-4f) << angle;
        // Dividing by the radii turns the ellipse into the unit circle, so a length of 1 proves
        // that the point is on the edge.
        EXPECT_NEAR(Length(offset / Vector2(4, 2)), 1.0f, 1e-4f) << angle;
    }
}

TEST(MathUtil, ALinearFunctionOfEitherSizeGivesItsMatrix)
{
    // glm fills by column, so 1, 2, 3 is the first column. The widened matrix has a 1 in its last
    // corner, and the three-component function has to produce that too.
    const Engine::Matrix4 expected(glm::mat3(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(MatrixFromFunction([&](Vector4 v) { return expected * v; }), expected);
    EXPECT_EQ(MatrixFromFunction([&](Vector3 v) { return glm::mat3(expected) * v; }), expected);
}

TEST(FixedMathUtils, SegmentsCollideOnlyWhereTheyMeet)
{
    using Segment = std::array<int, 4>;
    // In "falling short" the second segment aims at (5, 5) but stops at (6, 4), so crossing lines
    // are not enough. In "vast" the coordinate differences reach 2^32 - 1, and their products
    // exceed a signed 64-bit integer.
    const struct
    {
        const char* Name;
        Segment A;
        Segment B;
        bool Meet;
    } cases[] = {
        {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, true},
        {"end on side", {0, 0, 10, 0}, {5, 0, 5, 5}, true},
        {"falling short", {0, 0, 10, 10}, {10, 0, 6, 4}, false},
        {"parallel", {0, 0, 10, 10}, {1, 0, 11, 10}, false},
        {"in line, overlapping", {0, 0, 4, 4}, {6, 6, 3, 3}, true},
        {"in line, apart", {0, 0, 0, 4}, {0, 5, 0, 9}, false},
        {"point on it", {0, 0, 4, 4}, {2, 2, 2, 2}, true},
        {"point beside it", {0, 0, 4, 4}, {2, 3, 2, 3}, false},
        {"vast", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, true},
    };
    // Joins both arrays into one tuple so that their eight numbers become separate arguments.
    const auto collide = [](const Segment& a, const Segment& b)
    { return std::apply(FixedMathUtils::CollisionLineVsLine, std::tuple_cat(a, b)); };
    for (const auto& [name, a, b, meet] : cases)
    {
        EXPECT_EQ(collide(a, b), meet) << name;
        EXPECT_EQ(collide(b, a), meet) << name;
    }

    EXPECT_TRUE(FixedMathUtils::CollisionLineVsRect(5, 5, 5, 15, 0, 0, 10, 10));
    // A segment wholly inside the rectangle touches no side and does not count as a collision.
    EXPECT_FALSE(FixedMathUtils::CollisionLineVsRect(1, 1, 2, 1, 0, 0, 10, 10));
}

TEST(Easing, EveryCurveRunsBetweenItsEndsWithoutAJump)
{
    using enum Easing::Function;
    for (const Easing::Function function : Engine::EnumValues<Easing::Function>)
    {
        SCOPED_TRACE(EnumName(function));
        const auto at = [&](int thousandths) { return Easing::Apply(thousandths / 1000.0f, function); };
        // INV_SIN runs downwards from 1 to 0, and WEIGHTED_AVERAGE begins halfway.
        EXPECT_NEAR(at(0), function == INV_SIN ? 1.0f : (function == WEIGHTED_AVERAGE ? 0.5f : 0.0f), 1e-5f);
        EXPECT_NEAR(at(1000), function == INV_SIN ? 0.0f : 1.0f, 1e-5f);
        // A step of 0.001 may move the value by 0.02 at most, which allows a slope of 20 but
        // exposes a gap between two pieces of a curve.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(at(i), at(i + 1), 0.02f) << i;
    }
}

TEST(Easing, TheIntricateCurvesKeepTheirShape)
{
    using enum Easing::Function;
    // Three quarters lies off the middle, so swapped halves would show. IN_OUT_CUBIC, for example,
    // gives 1 - 0.5^3 / 2 = 0.9375, and OUT_BACK is above 1 here because it overshoots.
    const std::pair<Easing::Function, float> atThreeQuarters[] = {
        {OVERSHOOT, 0.70313f},  {OUT_BACK, 1.06414f},    {IN_BACK, 0.18259f},     {IN_OUT_BACK, 1.09968f},
        {OUT_BOUNCE, 0.97266f}, {OUT_ELASTIC, 1.00552f}, {IN_OUT_EXPO, 0.98438f}, {IN_OUT_CUBIC, 0.9375f}};
    for (const auto& [function, value] : atThreeQuarters)
        EXPECT_NEAR(Easing::Apply(0.75f, function), value, 1e-4f) << EnumName(function);
}

} // namespace
} // namespace App
