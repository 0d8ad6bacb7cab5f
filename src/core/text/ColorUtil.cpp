#include "core/text/ColorUtil.h"

#include "engine/math/Random.h"

#include <cctype>

namespace App::ColorUtil
{

std::string ColorToHex(const ColorInt& color)
{
    return color.ToHexString();
}

Color HexToColor(std::string_view hex, float opacity)
{
    return Color(HexToColor32(hex)).WithAlpha(opacity);
}

ColorInt HexToColor32(std::string_view hex, std::uint8_t opacity)
{
    ColorInt color = ColorInt::FromHex(hex.substr(hex.starts_with('#') ? 1 : 0, 6));
    color.a = opacity;
    return color;
}

std::vector<Color> HexToColor(std::span<const std::string> hex)
{
    const std::vector<ColorInt> colors = HexToColor32(hex);
    return {colors.begin(), colors.end()};
}

std::vector<ColorInt> HexToColor32(std::span<const std::string> hex)
{
    std::vector<ColorInt> colors;
    for (const std::string& text : hex)
        colors.push_back(HexToColor32(text));
    return colors;
}

bool IsValidColorHex(std::string_view hex)
{
    return !hex.empty() && std::ranges::all_of(hex, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

Color MultiplyRGB(const Color& color, float multiplier)
{
    return (color * multiplier).WithAlpha(color.a);
}

Color MultiplyAlpha(const Color& color, float multiplier)
{
    return color.WithAlpha(color.a * multiplier);
}

Color Combine(const Color& color, float alpha)
{
    return color.WithAlpha(alpha);
}

Color Desaturate(const Color& color)
{
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {grey, grey, grey, color.a};
}

Color GetRandomColor_OneOrTwoChannels()
{
    constexpr float Color::*Singles[] = {&Color::r, &Color::g, &Color::b};
    constexpr float Color::*Pairs[][2] = {{&Color::r, &Color::g}, {&Color::g, &Color::b}, {&Color::r, &Color::b}};

    Engine::RandomStream& random = Engine::Random();
    const bool single = random.Range(0, 2) == 1;
    const int choice = random.Range(0, 3);
    Color color = Colors::Black;
    for (const auto channel : single ? std::span(&Singles[choice], 1) : std::span(Pairs[choice], 2))
        color.*channel = random.Value();
    return color;
}

} // namespace App::ColorUtil
