/*
 * Number helpers for ranges, rounding, sharing out, chance rolls and small geometry steps. They
 * keep no state here: results go back by value or through reference arguments, and the chance
 * rolls draw from the IRandom that the caller passes, so the number and order of draws matter to
 * whoever shares that source. Several build on each other: PingPong on Repeat, Wrap on
 * DivideRoundUp, and the percent variants on the saturating or 0 to 1 ones.
 */
#include "core/math/MathUtil.h"

#include "core/random/IRandom.h"
#include "engine/math/Random.h"

#include <bit>
#include <numeric>
#include <stdexcept>

namespace App::MathUtil
{
namespace
{

std::int64_t Limit(bool negative)
{
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// The count must be at least 1, since back() needs an element; the callers check this first.
template <typename T>
void FillChunks(std::vector<T>& list, std::int64_t count, T share, T remainder)
{
    list.assign(count, share);
    list.back() += remainder;
}

double RoundHalfToEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 with 0 decimals
    // gives 2.
    return std::nearbyint(value * scale) / scale;
}

} // namespace

float InverseClamp(float value, float min, float max)
{
    if (value <= min || value >= max)
        return value;
    // A value exactly in the middle goes to max.
    return value - min < max - value ? min : max;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of a tells which
    // limit was passed.
    return __builtin_add_overflow(a, b, &sum) ? Limit(a < 0) : sum;
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    // Here overflow needs operands on opposite sides of zero, and again a gives the direction.
    return __builtin_sub_overflow(a, b, &difference) ? Limit(a < 0) : difference;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? Limit((a < 0) != (b < 0)) : product;
}

int Increment(int counter)
{
    return counter == std::numeric_limits<int>::max() ? counter : counter + 1;
}

float Lerp(float a, float b, float t)
{
    return Engine::Lerp(a, b, t);
}

double Lerp(double a, double b, double t)
{
    // Clamp01 returns a float, so t has only float precision even in this overload.
    return a + (b - a) * Clamp01(t);
}

int Lerp(int a, int b, float t)
{
    // The step is truncated toward zero, so the result leans toward a: from 0 to 10 at 0.39 gives
    // 3, from 10 to 0 gives 7. The difference b - a must fit in an int.
    return a + static_cast<int>(static_cast<float>(b - a) * t);
}

float InverseLerp(float a, float b, float value)
{
    return (value - a) / (b - a);
}

float InverseLerp01(float a, float b, float value)
{
    return Clamp01(InverseLerp(a, b, value));
}

int InverseLerp0100(std::int64_t a, std::int64_t b, std::int64_t value)
{
    // Multiplying before the division keeps the percent: 1 out of 3 gives 33, where dividing first
    // would give 0.
    return a == b ? 0 : static_cast<int>(Clamp0100(SaturatingMultiply(value - a, 100) / (b - a)));
}

float Normalize(float v, float min, float max)
{
    return InverseLerp(min, max, v);
}

int Normalize0100(int v, int min, int max)
{
    return InverseLerp0100(min, max, v);
}

float MapToRange(float value, float inputStart, float inputEnd, float outputStart, float outputEnd)
{
    // Expects inputStart below inputEnd. Both ends return their output bound exactly, and a NaN
    // also ends up as outputEnd.
    if (value <= inputStart)
        return outputStart;
    const float mapped = InverseLerp(inputStart, inputEnd, value) * (outputEnd - outputStart) + outputStart;
    return value >= inputEnd || std::isnan(mapped) ? outputEnd : mapped;
}

float PingPong(std::int64_t t, std::int64_t length)
{
    // A triangle wave of period 2 * length. With length 10, t = 3 gives 3 and t = 13 gives 10 -
    // |13 - 10| = 7.
    return static_cast<float>(length - std::abs(Repeat(t, 2 * length) - length));
}

std::int64_t Repeat(std::int64_t t, std::int64_t length)
{
    // The remainder takes the sign of t, so the clamp is what turns a negative t into 0.
    return length == 0 ? 0 : Clamp<std::int64_t>(t % length, 0, length);
}

int Wrap(int value, int min, int max)
{
    if (min == max)
        return min;
    if (max < min)
        throw std::logic_error("Wrap MAX needs to be greater that MIN.");
    // Taken in 64 bits because max - min can exceed an int. Moves are whole spans and stop at the
    // first value in range: with 0 to 360, -10 becomes 350 and 720 becomes 360.
    const std::int64_t span = std::int64_t{max} - min;
    if (value < min)
        return static_cast<int>(value + DivideRoundUp(std::int64_t{min} - value, span) * span);
    if (value > max)
        return static_cast<int>(value - DivideRoundUp(std::int64_t{value} - max, span) * span);
    return value;
}

std::uint32_t BinomialCoefficient(std::uint32_t n, std::uint32_t k)
{
    if (k > n)
        return 0;
    std::uint32_t result = 1;
    // After step i the result is the coefficient for i, so the division leaves no remainder: for 5
    // over 2 it goes 5 / 1 = 5, then 4 * 5 / 2 = 10. The product before the division must fit in
    // 32 bits.
    for (std::uint32_t i = 1; i <= k; ++i)
        result = n-- * result / i;
    return result;
}

std::int64_t DivideRoundUp(std::int64_t quotient, std::int64_t divisor)
{
    // Meant for a quotient of 0 or more and a positive divisor: 7 by 3 gives 6 / 3 + 1 = 3.
    // Subtracting 1 first avoids the overflow that adding the divisor could cause.
    return quotient == 0 ? 0 : (quotient - 1) / divisor + 1;
}

std::uint32_t LowerPowerOfTwo(std::uint32_t v)
{
    return std::bit_floor(v);
}

std::uint32_t UpperPowerOfTwo(std::uint32_t v)
{
    // bit_ceil is undefined when the result does not fit, and would give 1 for 0.
    return v == 0 || v > 1u << 31 ? 0 : std::bit_ceil(v);
}

int ManhattanDistance(int x1, int y1, int x2, int y2)
{
    return std::abs(x2 - x1) + std::abs(y2 - y1);
}

bool EqualsApprox(Vector2 a, Vector2 b, float threshold)
{
    // Tests each axis alone, so the accepted area is a square and not a circle.
    return EqualsApprox(a.x, b.x, threshold) && EqualsApprox(a.y, b.y, threshold);
}

void DistributeValuesIntoChunksInt(int totalAmount, int numChunks, std::vector<double>& targetList)
{
    if (numChunks <= 0)
        return;
    const auto [share, remainder] = std::div(totalAmount, numChunks);
    FillChunks<double>(targetList, numChunks, share, remainder);
}

void DistributeValuesIntoChunksLong(std::int64_t totalAmount, std::int64_t numChunks,
                                    std::vector<std::int64_t>& targetList)
{
    if (numChunks > 0)
        FillChunks(targetList, numChunks, totalAmount / numChunks, totalAmount % numChunks);
}

void DistributeValuesIntoChunksDouble(double totalAmount, int numChunks, std::vector<double>& targetList)
{
    if (numChunks <= 0)
        return;
    const double share = std::floor(totalAmount / numChunks);
    // The remainder is floored too, which drops the fraction: 10.7 in 3 chunks gives 3, 3 and 4.
    // An infinite total makes it NaN, which is replaced by 0.
    const double remainder = std::floor(totalAmount - share * numChunks);
    FillChunks(targetList, numChunks, share, std::isnan(remainder) ? 0.0 : remainder);
}

bool Proc01(float p, IRandom& random)
{
    // Without the first test a draw of exactly 0 would hit at a chance of 0.
    return p > 0.0f && random.Range(0.0f, 1.0f) <= p;
}

bool Proc0100(int p, IRandom& random, int count)
{
    // Stops at the first hit, so the number of draws varies between calls.
    for (int i = 0; p >= 1 && i < count; ++i)
    {
        if (random.Range(0, 100) < p)
            return true;
    }
    return false;
}

bool Proc01000(int chance, IRandom& random)
{
    return random.Range(0, 1000) < chance;
}

bool Proc010000(int chance, IRandom& random)
{
    return random.Range(0, 10000) < chance;
}

bool Proc0100000(int chance, IRandom& random)
{
    return random.Range(0, 100000) < chance;
}

float RandomSignFloat(IRandom& random)
{
    return static_cast<float>(RandomSignInt(random));
}

int RandomSignInt(IRandom& random)
{
    return random.Range(0, 2) == 1 ? -1 : 1;
}

int RandomFromRange(int min, int max, std::uint32_t randomValue)
{
    // The 64-bit span covers even the full int range. With 3 to 7, a raw 12 gives 3 + 12 % 5 = 5.
    // Needs min <= max.
    return static_cast<int>(min + randomValue % (std::int64_t{max} - min + 1));
}

int RandomizeOneFromProcChances(std::span<const int> procChances, IRandom& random)
{
    if (procChances.empty())
        throw std::invalid_argument("DropChances must contain at least one drop chance");
    int roll = random.Range(0, std::reduce(procChances.begin(), procChances.end()));
    const int last = static_cast<int>(procChances.size()) - 1;
    // Walks the weights until the roll is used up: with 20, 30 and 50, a roll of 35 drops to 15,
    // then -15, and picks index 1. The last entry takes whatever is left.
    for (int i = 0; i < last; ++i)
    {
        roll -= procChances[i];
        if (roll < 0)
            return i;
    }
    return last;
}

void MultiProc(std::span<int> procChances, IRandom& random, int maxChance)
{
    if (procChances.empty())
        throw std::invalid_argument("ProcChances must contain at least one drop chance");
    const int shared = random.Range(0, maxChance);
    for (int& entry : procChances)
    {
        const int chance = std::max(entry, 0);
        const bool certain = chance >= maxChance;
        // Each entry gets a window as wide as its chance at a random place, and hits when the
        // shared draw falls inside: out of 100, a chance of 30 starting at 50 hits on 50 to 79. A
        // certain entry skips this draw.
        const int windowStart = certain ? 0 : random.Range(0, maxChance - chance + 1);
        entry = certain || (windowStart <= shared && shared < windowStart + chance);
    }
}

float GetProcChancePerTick01(float tickInterval, float procChancePerSecond)
{
    // Compounds the chance of a miss, so that the ticks of one second add up to the given chance:
    // 0.75 at half-second ticks gives 1 - 0.25^0.5 = 0.5 per tick.
    return static_cast<float>(1.0 - std::pow(1.0 - Clamp01(procChancePerSecond), double{tickInterval}));
}

int GetProcChancePerTick0100(float tickInterval, int procChancePerSecond)
{
    // Truncated to whole percent, so a tick chance below 1 percent becomes 0.
    return static_cast<int>(GetProcChancePerTick01(tickInterval, static_cast<float>(procChancePerSecond) * 0.01f) *
                            100.0f);
}

Quaternion RandomRotationXz()
{
    return Engine::Euler(0.0f, Engine::Random().Range(0.0f, 360.0f), 0.0f);
}

std::int64_t RoundToGranularity(std::int64_t v, std::int64_t granularity, bool roundUpIfBelowGranularity)
{
    // The granularity must be positive. With steps of 5, 17 becomes 15.
    if (v > granularity)
        return v / granularity * granularity;
    return roundUpIfBelowGranularity ? granularity : v;
}

double RoundToNumDecimals(float value, int numDecimals)
{
    return RoundHalfToEven(value, numDecimals);
}

double RoundToSignificantDigits(double d, int digits)
{
    if (d == 0.0)
        return 0.0;
    // The power of ten just above the number brings it below 1, so that decimals count as
    // significant digits: 1234 to 2 digits goes 0.1234, 0.12, 1200. Zero has no logarithm and
    // leaves earlier.
    const double scale = std::pow(10.0, std::floor(std::log10(std::abs(d))) + 1.0);
    return scale * RoundHalfToEven(d / scale, digits);
}

Vector3 Midpoint(Vector3 a, Vector3 b)
{
    return a + Normalized(b - a) * (Distance(a, b) * 0.5f);
}

Vector3 RotateAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles)
{
    return pivot + Engine::Euler(angles) * (point - pivot);
}

Vector2 SampleEllipseEdgePoint(float angleDeg, float cx, float cy, float a, float b)
{
    const double angle = Engine::DeltaAngle(0.0f, angleDeg) * std::numbers::pi / 180.0;
    // The curve parameter differs from the direction unless a equals b. For a = 2, b = 1 and 45
    // degrees, t is about 63.4 degrees and the offset is (0.894, 0.894).
    const double t = std::atan2(a * std::sin(angle), b * std::cos(angle));
    return {cx + a * std::cos(t), cy + b * std::sin(t)};
}

void Normalize(Quaternion& q)
{
    const float sqrNorm = glm::dot(q, q);
    // Leaves a quaternion alone while its squared length is within 0.0001 of 1.
    if (sqrNorm <= 0.9999f || sqrNorm >= 1.0001f)
        q = glm::normalize(q);
}

void Spring(float timestep, float& value, float& velocity, float targetValue, float stiffness, float damping,
            float precision)
{
    // Velocity moves first and the position then uses the new one; swapping the two lines changes
    // how stable the spring is.
    velocity += ((targetValue - value) * stiffness - velocity * damping) * timestep;
    value += velocity * timestep;
    // Both tests are needed: a spring passing its target is still fast, and one at its turning
    // point is still far away.
    if (std::abs(velocity) < precision && std::abs(targetValue - value) < precision)
    {
        value = targetValue;
        velocity = 0.0f;
    }
}

} // namespace App::MathUtil
