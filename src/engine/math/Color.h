/*
 * Defines a floating-point colour with channel-by-channel arithmetic, ways to build it from bytes
 * or hex, and some named constants. The sum, difference and scaling by a float are what the Lerp
 * templates need to blend colours. Nothing here clamps, so results can leave the nominal range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine
{

/// Straight (not premultiplied) RGBA, each in [0, 1].
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a colour given only three channels is fully visible.
    float a = 1.0f;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    /// Reads "#rgb", "#rgba", "#rrggbb" and "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Channels may go negative, which LerpUnclamped needs when a channel falls.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: White * 0.5f is 0.5 in all four channels. Use WithAlpha to change the
    // opacity alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

namespace Colors
{
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
} // namespace Colors

} // namespace Engine
