/*
 * Maps a progress value onto a curve, either through a named function or through Apply, which
 * picks one by enum value. A result depends on the arguments alone, so calls can come in any
 * order. The in-out curves reuse an in curve at double speed and half height, then mirror it for
 * the second half. The exponential and elastic curves return an end directly where their formula
 * would miss it.
 */
#include "core/math/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace App::Easing
{
namespace
{

constexpr double Pi = std::numbers::pi;

// A factor of 1 or less selects 1.70158, so the default argument of 1 is a marker and not a
// strength.
float BackOvershoot(float factor)
{
    return factor > 1.0f ? factor : 1.70158f;
}

// The second half is the first turned about (0.5, 0.5). With InCubic, v = 0.75 gives 1 - 0.5 *
// 0.125 = 0.9375.
float InThenOut(float v, float (*in)(float))
{
    return v < 0.5f ? 0.5f * in(2.0f * v) : 1.0f - 0.5f * in(2.0f * (1.0f - v));
}

} // namespace

float Apply(float v, Function function)
{
    switch (function)
    {
    case Function::LINEAR: return v;
    case Function::SMOOTHSTEP: return Smoothstep(v);
    case Function::IN_QUAD: return InQuad(v);
    case Function::OUT_QUAD: return OutQuad(v);
    case Function::IN_CUBIC: return InCubic(v);
    case Function::OUT_CUBIC: return OutCubic(v);
    case Function::IN_QUART: return InQuart(v);
    case Function::OUT_QUART: return OutQuart(v);
    case Function::IN_QUINT: return InQuint(v);
    case Function::OUT_QUINT: return OutQuint(v);
    case Function::SIN: return Sin(v);
    case Function::INV_SIN: return InvSin(v);
    case Function::WEIGHTED_AVERAGE: return WeightedAverage(v);
    case Function::OVERSHOOT: return Overshoot(v);
    case Function::OUT_BACK: return OutBack(v);
    case Function::OUT_BOUNCE: return OutBounce(v);
    case Function::IN_BACK: return InBack(v);
    case Function::IN_OUT_BACK: return InOutBack(v);
    case Function::OUT_ELASTIC: return OutElastic(v);
    case Function::IN_EXPO: return InExpo(v);
    case Function::OUT_EXPO: return OutExpo(v);
    case Function::IN_OUT_EXPO: return InOutExpo(v);
    case Function::IN_OUT_CUBIC: return InOutCubic(v);
    case Function::IN_OUT_QUINT: return InOutQuint(v);
    }
    return 0.0f;
}

float Smoothstep(float v, int iterations)
{
    // Each pass feeds the next and steepens the middle: 0.25 becomes 0.15625, then about 0.066.
    for (int i = std::clamp(iterations, 1, 5); i > 0; --i)
        v = v * v * (3.0f - 2.0f * v);
    return v;
}

float Sin(float v)
{
    return static_cast<float>(std::sin(v * Pi / 2.0));
}

float InvSin(float v)
{
    return static_cast<float>(std::sin(-v * Pi / 2.0) + 1.0);
}

float WeightedAverage(float v, int factor)
{
    const auto f = static_cast<float>(std::clamp(factor, 2, 5));
    return ((f - 1.0f) * v + 1.0f) / f;
}

float Overshoot(float v, float factor)
{
    // The curve ends at 1 for any factor, but climbs above 1 on the way only when the factor
    // exceeds 2: with 5, v = 0.8 gives 1.28.
    const float f = std::max(factor, 0.01f);
    return (f + 1.0f) * v * v - f * v * v * v;
}

float OutBack(float v, float factor)
{
    const float s = BackOvershoot(factor);
    const float t = v - 1.0f;
    return t * t * (s + (s + 1.0f) * t) + 1.0f;
}

float InBack(float v, float factor)
{
    const float s = BackOvershoot(factor);
    return v * v * ((s + 1.0f) * v - s);
}

float InOutBack(float v, float factor)
{
    // Always above 1, so BackOvershoot inside InBack and OutBack passes it on unchanged.
    const float s = BackOvershoot(factor) * 1.525f;
    return v < 0.5f ? 0.5f * InBack(2.0f * v, s) : 0.5f * (OutBack(2.0f * v - 1.0f, s) + 1.0f);
}

float OutBounce(float v)
{
    // 7.5625 is 2.75 squared, which makes neighbouring arcs meet at height 1; the floor is an
    // arc's lowest point.
    const auto arc = [v](float centre, float floor) { return 7.5625f * InQuad(v - centre) + floor; };
    if (v < 0.36363637f)
        return arc(0.0f, 0.0f);
    if (v < 0.72727275f)
        return arc(0.54545456f, 0.75f);
    if (v < 0.90909094f)
        return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

float OutElastic(float v, float amplitude, float period)
{
    // The formula would give about 1.0005 at v = 1 with the default arguments.
    if (v == 0.0f || v == 1.0f)
        return v;
    const double p = period == 0.0f ? 0.3 : period;
    // Below 1 the asin would have no result. The phase makes the sine term -1 at v = 0, so the
    // curve starts from 0.
    const double a = std::max(amplitude, 1.0f);
    const double phase = p / (2.0 * Pi) * std::asin(1.0 / a);
    return static_cast<float>(a * std::exp2(-10.0 * v) * std::sin((v - phase) * 2.0 * Pi / p) + 1.0);
}

float InExpo(float v)
{
    // The power alone gives 1/1024 at v = 0, and InOutExpo needs an exact 0 here to start at 0 and
    // end at 1.
    return v == 0.0f ? v : static_cast<float>(std::exp2(10.0 * (v - 1.0)));
}

float OutExpo(float v)
{
    return v == 1.0f ? v : static_cast<float>(1.0 - std::exp2(-10.0 * v));
}

float InOutExpo(float v)
{
    return InThenOut(v, InExpo);
}

float InOutCubic(float v)
{
    return InThenOut(v, InCubic);
}

float InOutQuint(float v)
{
    return InThenOut(v, InQuint);
}

} // namespace App::Easing
