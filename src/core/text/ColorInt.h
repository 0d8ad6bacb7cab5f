/*
 * Does colour arithmetic on whole numbers. Text comes in through FromHex and goes out through
 * ToHexString; a floating-point Color must be converted in explicitly but is given out implicitly.
 * The operators work on each channel, alpha included, and keep results that leave the usual range,
 * so intermediate sums can exceed 255 and a caller who needs bytes must bring them back.
 */
#pragma once

#include "core/Prelude.h"

#include <string>

namespace App
{

/// A colour of four whole channels, 0 to 255 by convention; nothing clamps them.
struct ColorInt
{
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;

    // A default colour is fully transparent, whereas three channels without an alpha give an
    // opaque one.
    constexpr ColorInt() = default;
    constexpr ColorInt(int red, int green, int blue, int alpha = 255) : r(red), g(green), b(blue), a(alpha) {}
    explicit ColorInt(std::string_view hex) : ColorInt(FromHex(hex)) {}
    /// Truncates.
    explicit constexpr ColorInt(const Color& c)
        : ColorInt(static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f), static_cast<int>(c.b * 255.0f),
                   static_cast<int>(c.a * 255.0f))
    {
    }

    constexpr operator Color() const { return Color::FromBytes(r, g, b, a); }

    static const ColorInt Empty, red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    /// Six or eight digits, with or without a "#". Throws std::invalid_argument for anything less.
    static ColorInt FromHex(std::string_view hex);
    std::string ToHexString() const;
    /// `format` tells fmt how to write each channel, such as "03".
    std::string ToString(std::string_view format = {}) const;

    /// Throws std::out_of_range beyond 0 to 3.
    int& operator[](int index);
    // The cast lets both overloads share one switch; nothing is written, and returning a copy
    // keeps a const colour unchanged.
    int operator[](int index) const { return const_cast<ColorInt&>(*this)[index]; }

    // Equal colours give equal hashes, but different ones can collide; red gives 255 ^ 127 = 128.
    constexpr int GetHashCode() const { return r ^ (g << 2) ^ (b >> 2) ^ (a >> 1); }

    constexpr bool operator==(const ColorInt&) const = default;
    constexpr ColorInt operator+(const ColorInt& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr ColorInt operator-(const ColorInt& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Multiplies the raw numbers, not fractions of 255: white times white gives 65025 per channel.
    constexpr ColorInt operator*(const ColorInt& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Rounds towards zero; the divisor must not be 0.
    constexpr ColorInt operator/(int divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }

    constexpr ColorInt operator*(float factor) const
    {
        // Drops the fraction: 255 * 0.5 = 127.5 becomes 127.
        const auto scale = [factor](int channel) { return static_cast<int>(static_cast<float>(channel) * factor); };
        return {scale(r), scale(g), scale(b), scale(a)};
    }
    friend constexpr ColorInt operator*(float factor, const ColorInt& color) { return color * factor; }
};

// Defined down here because ColorInt is complete only after its closing brace; inside the class
// they can only be declared.
inline constexpr ColorInt ColorInt::Empty{};
inline constexpr ColorInt ColorInt::red{255, 0, 0};
inline constexpr ColorInt ColorInt::green{0, 255, 0};
inline constexpr ColorInt ColorInt::blue{0, 0, 255};
inline constexpr ColorInt ColorInt::white{255, 255, 255};
inline constexpr ColorInt ColorInt::black{0, 0, 0};
inline constexpr ColorInt ColorInt::yellow{255, 255, 0};
inline constexpr ColorInt ColorInt::cyan{0, 255, 255};
inline constexpr ColorInt ColorInt::magenta{255, 0, 255};
inline constexpr ColorInt ColorInt::gray{127, 127, 127};
inline constexpr ColorInt ColorInt::grey = gray;
inline constexpr ColorInt ColorInt::clear{};

} // namespace App
