/*
 * Produces random integers, floats and points, all drawn through Next, which advances m_state.
 * Each method takes a fixed number of draws, so adding or reordering calls changes the values that
 * come after.
 */
#include "engine/math/Random.h"

namespace Engine
{

// SplitMix64: one word of state, and neighbouring seeds give unrelated streams.
std::uint32_t RandomStream::Next()
{
    m_state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = m_state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomStream::Value()
{
    constexpr float Largest24Bit = 0xffffff;
    return static_cast<float>(Next() >> 8) / Largest24Bit;
}

int RandomStream::Range(int min, int max)
{
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to [0, |span|): with span 6, a draw of 0x80000000 gives 3. The 64-bit
    // span cannot overflow, and reversed bounds count down from `min`.
    const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span >= 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

Vector2 RandomStream::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * Pi);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere()
{
    // Equal slices of height cover equal areas of a sphere, so uniform heights spread the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random()
{
    static RandomStream stream;
    return stream;
}

} // namespace Engine
