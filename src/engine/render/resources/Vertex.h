#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine
{

/// Straight RGBA in four bytes.
struct Color32
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color32 From(const Color& color)
    {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative
        const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255.0f + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

/// The one vertex format, for meshes, particles and the interface alike.
struct Vertex
{
    Vector3 Position;
    /// Read by lit shaders only; others are free to carry something else in it.
    Vector3 Normal;
    /// (0, 0) is a texture's bottom-left corner.
    Vector2 Uv;
    Color32 Tint;
    /// 0 for a lit surface, 1 for one that shows its own colour whatever the light.
    float Emission = 0.0f;
};

} // namespace Engine
