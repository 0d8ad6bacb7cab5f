#pragma once

#include "core/text/ColorInt.h"

#include <span>

namespace App::ColorUtil
{

/// "#FF8000FF"
std::string ColorToHex(const ColorInt& color);

// These read the first six digits, after an optional "#".
Color HexToColor(std::string_view hex, float opacity = 1.0f);
ColorInt HexToColor32(std::string_view hex, std::uint8_t opacity = 255);
std::vector<Color> HexToColor(std::span<const std::string> hex);
std::vector<ColorInt> HexToColor32(std::span<const std::string> hex);

/// Hexadecimal digits only, and at least one.
bool IsValidColorHex(std::string_view hex);

Color MultiplyRGB(const Color& color, float multiplier);
Color MultiplyAlpha(const Color& color, float multiplier);
Color Combine(const Color& color, float alpha);
Color Desaturate(const Color& color);
Color GetRandomColor_OneOrTwoChannels();

} // namespace App::ColorUtil
