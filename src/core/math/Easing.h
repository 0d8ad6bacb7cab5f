#pragma once

/// Curves that turn a linear progress, normally 0 to 1, into an eased one. Nothing is clamped.
namespace App::Easing
{

enum class Function
{
    LINEAR,
    SMOOTHSTEP,
    IN_QUAD,
    OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_QUINT,
    OUT_QUINT,
    SIN,
    /// Falls from 1 to 0.
    INV_SIN,
    /// Starts at 0.5.
    WEIGHTED_AVERAGE,
    OVERSHOOT,
    OUT_BACK,
    OUT_BOUNCE,
    IN_BACK,
    IN_OUT_BACK,
    OUT_ELASTIC,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_OUT_CUBIC,
    IN_OUT_QUINT,
};

/// 0 for a value that names no function.
float Apply(float v, Function function);

// clang-format off
constexpr float InQuad(float v) { return v * v; }
constexpr float InCubic(float v) { return v * v * v; }
constexpr float InQuart(float v) { return v * v * v * v; }
constexpr float InQuint(float v) { return v * v * v * v * v; }
constexpr float OutQuad(float v) { return 1.0f - InQuad(1.0f - v); }
constexpr float OutCubic(float v) { return 1.0f - InCubic(1.0f - v); }
constexpr float OutQuart(float v) { return 1.0f - InQuart(1.0f - v); }
constexpr float OutQuint(float v) { return 1.0f - InQuint(1.0f - v); }
// clang-format on

float Smoothstep(float v, int iterations = 1);
float Sin(float v);
float InvSin(float v);
float WeightedAverage(float v, int factor = 2);
float Overshoot(float v, float factor = 1.0f);

// A factor of 1 or less stands for the usual overshoot of a tenth.
float OutBack(float v, float factor = 1.0f);
float InBack(float v, float factor = 1.0f);
float InOutBack(float v, float factor = 1.0f);

float OutBounce(float v);
float OutElastic(float v, float amplitude = 1.0f, float period = 0.3f);
float InExpo(float v);
float OutExpo(float v);
float InOutExpo(float v);
float InOutCubic(float v);
float InOutQuint(float v);

} // namespace App::Easing
