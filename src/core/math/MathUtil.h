#pragma once

#include "core/Prelude.h"

#include <span>

namespace App
{
class IRandom;
}

/// Stateless arithmetic. Integer division truncates toward zero, and a clamp tests its lower bound first.
namespace App::MathUtil
{

inline constexpr int HASH_PRIME = 31;

using Engine::Clamp;

template <std::floating_point T>
constexpr float Clamp01(T v)
{
    return static_cast<float>(Clamp<T>(v, 0, 1));
}

template <std::integral T>
constexpr T Clamp0100(T v)
{
    return Clamp<T>(v, 0, 100);
}

constexpr double ClampMin(double v, double min)
{
    return v < min ? min : v;
}

/// Pushes a value that lies inside the range out to the nearer bound.
float InverseClamp(float value, float min, float max);

// For numbers that come from a save file, where anything may stand.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b);
/// Stops at the largest int.
int Increment(int counter);

float Lerp(float a, float b, float t);
double Lerp(double a, double b, double t);
/// Here `t` is not clamped.
int Lerp(int a, int b, float t);
float InverseLerp(float a, float b, float value);
float InverseLerp01(float a, float b, float value);
int InverseLerp0100(std::int64_t a, std::int64_t b, std::int64_t value);
float Normalize(float v, float min, float max);
int Normalize0100(int v, int min, int max);
float MapToRange(float value, float inputStart, float inputEnd, float outputStart, float outputEnd);
float PingPong(std::int64_t t, std::int64_t length);
/// A negative `t` gives 0.
std::int64_t Repeat(std::int64_t t, std::int64_t length);
/// Both bounds are possible results. Throws std::logic_error when they are the wrong way round.
int Wrap(int value, int min, int max);

template <typename T>
constexpr bool IsInRange(const T& value, const T& min, const T& max)
{
    return min <= value && value <= max;
}

template <typename T>
constexpr T Loop(const T& value, const T& min, const T& max)
{
    return value > max ? min : (value < min ? max : value);
}

std::uint32_t BinomialCoefficient(std::uint32_t n, std::uint32_t k);
std::int64_t DivideRoundUp(std::int64_t quotient, std::int64_t divisor);
std::uint32_t LowerPowerOfTwo(std::uint32_t v);
/// 0 for 0 and for anything above 2^31.
std::uint32_t UpperPowerOfTwo(std::uint32_t v);
int ManhattanDistance(int x1, int y1, int x2, int y2);

template <std::same_as<int>... Ints>
constexpr int GetHashCode(Ints... values)
{
    std::uint32_t hash = 0;
    ((hash = hash * HASH_PRIME + static_cast<std::uint32_t>(values)), ...);
    return static_cast<int>(hash);
}

template <std::floating_point T>
bool EqualsApprox(T a, T b, T threshold)
{
    return std::abs(a - b) <= threshold;
}
bool EqualsApprox(Vector2 a, Vector2 b, float threshold);

// Equal whole shares, the remainder going to the last. With no chunks the list is left as it is.
void DistributeValuesIntoChunksInt(int totalAmount, int numChunks, std::vector<double>& targetList);
void DistributeValuesIntoChunksLong(std::int64_t totalAmount, std::int64_t numChunks,
                                    std::vector<std::int64_t>& targetList);
void DistributeValuesIntoChunksDouble(double totalAmount, int numChunks, std::vector<double>& targetList);

// Chance rolls. The first two draw nothing for a chance of 0.
bool Proc01(float p, IRandom& random);
bool Proc0100(int p, IRandom& random, int count = 1);
bool Proc01000(int chance, IRandom& random);
bool Proc010000(int chance, IRandom& random);
bool Proc0100000(int chance, IRandom& random);
float RandomSignFloat(IRandom& random);
int RandomSignInt(IRandom& random);
/// Maps a raw draw into [min, max].
int RandomFromRange(int min, int max, std::uint32_t randomValue);
/// The index of one weighted pick.
int RandomizeOneFromProcChances(std::span<const int> procChances, IRandom& random);
/// Overwrites each chance (out of `maxChance`) with 1 for a hit or 0; all of them test the same draw.
void MultiProc(std::span<int> procChances, IRandom& random, int maxChance);
float GetProcChancePerTick01(float tickInterval, float procChancePerSecond);
int GetProcChancePerTick0100(float tickInterval, int procChancePerSecond);
Quaternion RandomRotationXz();

/// Down to a multiple; a value of one step or less stays as it is, or becomes one step.
std::int64_t RoundToGranularity(std::int64_t v, std::int64_t granularity, bool roundUpIfBelowGranularity);
// Halves go to the even neighbour.
double RoundToNumDecimals(float value, int numDecimals);
double RoundToSignificantDigits(double d, int digits);

// Curves through 2D or 3D points; `v` is not clamped.

template <typename P>
P QuadraticBezier(float v, P p0, P p1, P p2)
{
    const float u = 1.0f - v;
    return u * (u * p0 + v * p1) + v * (u * p1 + v * p2);
}

template <typename P>
P CubicBezier(float v, P p0, P p1, P p2, P p3)
{
    const float u = 1.0f - v;
    return u * u * u * p0 + 3.0f * u * u * v * p1 + 3.0f * u * v * v * p2 + v * v * v * p3;
}

/// In truth a curve of degree five whose last point counts twice.
template <typename P>
P QuarticBezier(float v, P p0, P p1, P p2, P p3, P p4)
{
    const float u = 1.0f - v;
    const float u2 = u * u;
    const float v2 = v * v;
    return u2 * u2 * u * p0 + 5.0f * u2 * u2 * v * p1 + 10.0f * u2 * u * v2 * p2 + 10.0f * u2 * v2 * v * p3 +
           (5.0f * u * v2 * v2 + v2 * v2 * v) * p4;
}

template <typename P>
P CatmullRomTangent(P a, P b)
{
    return (b - a) * 0.5f;
}

template <typename P>
P Hermite(float v, P a, P at, P b, P bt)
{
    const float v2 = v * v;
    const float v3 = v2 * v;
    return (2.0f * v3 - 3.0f * v2 + 1.0f) * a + (v3 - 2.0f * v2 + v) * at + (3.0f * v2 - 2.0f * v3) * b +
           (v3 - v2) * bt;
}

/// Runs from p1 to p2.
template <typename P>
P CatmullRom(float v, P p0, P p1, P p2, P p3)
{
    return Hermite(v, p1, CatmullRomTangent(p0, p2), p2, CatmullRomTangent(p1, p3));
}

template <int N>
Engine::VectorN<N> ClampComponents(Engine::VectorN<N> source, float min, float max)
{
    for (int i = 0; i < N; ++i)
        source[i] = Clamp(source[i], min, max);
    return source;
}

template <int N>
Engine::VectorN<N> ClampComponents01(const Engine::VectorN<N>& source)
{
    return ClampComponents(source, 0.0f, 1.0f);
}

/// Clamps the length and keeps the direction.
template <int N>
Engine::VectorN<N> Clamp(const Engine::VectorN<N>& source, float min, float max)
{
    return Normalized(source) * Clamp(Length(source), min, max);
}

template <int N>
Engine::VectorN<N> MultiplyComponents(const Engine::VectorN<N>& a, const Engine::VectorN<N>& b)
{
    return a * b;
}

Vector3 Midpoint(Vector3 a, Vector3 b);
Vector3 RotateAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);
/// The point of the ellipse that lies in that direction from its centre.
Vector2 SampleEllipseEdgePoint(float angleDeg, float cx, float cy, float a, float b);
void Normalize(Quaternion& q);

/// The matrix of a linear function from Vector4 to Vector4, or from Vector3 to Vector3.
template <typename Function>
Engine::Matrix4 MatrixFromFunction(Function function)
{
    if constexpr (requires { requires std::same_as<std::invoke_result_t<Function, Vector4>, Vector4>; })
    {
        const Engine::Matrix4 unit(1.0f);
        return {function(unit[0]), function(unit[1]), function(unit[2]), function(unit[3])};
    }
    else
        return Engine::Matrix4(glm::mat3(function(Axis::Right), function(Axis::Up), function(Axis::Forward)));
}

/// One step of a damped spring, which snaps to its target once both offset and velocity are below `precision`.
void Spring(float timestep, float& value, float& velocity, float targetValue, float stiffness, float damping,
            float precision);

} // namespace App::MathUtil
