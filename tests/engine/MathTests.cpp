/*
 * Pins down the conventions of the math types with hand-checked values: the sense of rotations,
 * the bounds of random ranges, the shape of curves, and the parsing of colours and enum names.
 * Degenerate input gets its own cases, since it would otherwise divide by zero.
 */
#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine
{
namespace
{

// Rotations go through sines and cosines, so results are close but rarely exact.
bool Near(const Vector3& a, const Vector3& b)
{
    return Distance(a, b) < 1e-3f;
}

TEST(Space, YawTurnsForwardToTheRightAndPitchLooksDown)
{
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    EXPECT_TRUE(Near(LookRotation(Axis::Right) * Axis::Right, Axis::Back));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90.0f, 1e-3f);
}

TEST(Space, EulerAnglesReadBackWithinOneTurn)
{
    EXPECT_TRUE(Near(EulerAngles(Euler(65, -45, 10)), {65, 315, 10}));
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, 360, 0)), {340, 0, 0}));
    // At a pitch of 90, yaw and roll turn about the same axis and cannot be told apart; the whole
    // turn is read back as yaw.
    EXPECT_TRUE(Near(EulerAngles(Euler(90, 30, 0)), {90, 30, 0}));
}

TEST(Space, DegenerateDirectionsNeverGiveNaN)
{
    EXPECT_EQ(Normalized(Vector3()), Vector3());
    EXPECT_EQ(LookRotation(Vector3()), Quaternion());
    // The view runs parallel to the up axis, so no sideways direction follows from the two.
    EXPECT_TRUE(Near(LookRotation(Axis::Up) * Axis::Forward, Axis::Up));
    EXPECT_TRUE(Near(Slerp(Vector3(), Axis::Right, 0.5f), {0.5f, 0, 0}));
    // Opposite directions have no single path between them; it goes by way of the right, with the
    // length half way between 1 and 3.
    EXPECT_TRUE(Near(Slerp(Axis::Forward, Axis::Back * 3.0f, 0.5f), {2, 0, 0}));
}

TEST(RandomStream, RangesKeepTheirEnds)
{
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
    {
        // Whole numbers leave out the upper end, so 3 never comes up, while 4 to 4 below still
        // gives 4.
        seen.insert(random.Range(-1, 3));
        const float reversed = random.Range(6.0f, 0.0f);
        EXPECT_TRUE(reversed >= 0.0f && reversed <= 6.0f);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Curve, FollowsItsTangentsAndIsFlatBeyondItsEnds)
{
    EXPECT_FLOAT_EQ(Curve::Linear(1, 0, 3, 8).Evaluate(1.5f), 2.0f);
    // Flat tangents give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear(1, 2, 3, 8).Evaluate(-5), 2.0f);
    EXPECT_EQ(Curve::Linear(1, 2, 3, 8).Evaluate(9), 8.0f);
    EXPECT_EQ(Curve().Evaluate(1), 0.0f);
}

TEST(Color, ParsesHexAndNothingElse)
{
    EXPECT_EQ(Color::Parse("#22e3ff80"), Color::FromBytes(0x22, 0xe3, 0xff, 0x80));
    EXPECT_EQ(Color::Parse("#fff"), Colors::White);
    // "#-1-1-1" has the right length, but a number parser that takes signs would let it through.
    for (const char* bad : {"", "fff", "#ff", "#gggggg", "#-1-1-1"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

enum class Sparse
{
    NONE,
    Bot001 = 5,
};

TEST(EnumNames, SkipGapsAndRoundTrip)
{
    EXPECT_EQ(EnumValues<Sparse>.size(), 2u);
    EXPECT_EQ(EnumName(Sparse::Bot001), "Bot001");
    // 2 lies in the gap between 0 and 5, so it has no name.
    EXPECT_EQ(EnumName(static_cast<Sparse>(2)), "");
    EXPECT_EQ(ParseEnum<Sparse>("Bot001"), Sparse::Bot001);
    EXPECT_FALSE(ParseEnum<Sparse>(""));
}

} // namespace
} // namespace Engine
