#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// Single precision throughout: the game's tables were balanced against float rounding.
namespace Engine
{

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this is defined for min > max: the lower bound is tested first.
template <typename T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// For floats, vectors and colours.
template <typename T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// For floats, vectors and colours; `t` is clamped to [0, 1].
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Like Lerp, but starting and ending at rest.
constexpr float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

/// 1 for zero.
constexpr float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

inline float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// Wraps into [0, length], negative values too.
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// Runs from 0 up to `length` and back as `value` grows.
inline float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

/// The shortest turn between two angles, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

/// Equal to within a millionth of the larger magnitude.
inline bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8.0f);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value)
{
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value)
{
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(float value)
{
    return static_cast<int>(std::ceil(value));
}

} // namespace Engine
