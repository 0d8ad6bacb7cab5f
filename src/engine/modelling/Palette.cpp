/*
 * Resolves written colours such as "steel*0.7". A text that is no literal colour is looked up by
 * name, from the outermost layer inward and then in the shared palette, and the entry found is
 * resolved in the same way. Brightness factors multiply as the recursion returns.
 */
#include "engine/modelling/Palette.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine
{
namespace
{

constexpr std::string_view SharedPalettePath = "Models/Palette";

float ReadBrightness(std::string_view text, const DataNode& color)
{
    float brightness = 1.0f;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), brightness);
    // The number must use up the whole text, so "0.7x" fails as well.
    if (error != std::errc() || end != text.end())
        color.Fail("expected a number after the *");
    return brightness;
}

} // namespace

Palette Palette::With(const DataNode* inner) const
{
    Palette nested = *this;
    if (inner)
        nested.m_layers.push_back(inner);
    return nested;
}

Color Palette::Resolve(const DataNode& color) const
{
    std::vector<const DataNode*> followed;
    return Resolve(color, followed);
}

Color Palette::Resolve(const DataNode& color, std::vector<const DataNode*>& followed) const
{
    const std::string_view text = color.AsString();
    const std::size_t star = text.find('*');
    const std::string_view name = text.substr(0, star);

    std::optional<Color> base = Color::Parse(name);
    if (!base)
    {
        const DataNode* entry = Find(name, followed);
        if (!entry)
            color.Fail(fmt::format("no palette has a colour \"{}\"; see {}.json", name, SharedPalettePath));
        // Noted before the recursion, so no entry is followed twice and a circle of names ends in
        // the error above. If an outer "steel" is "steel*0.5" and an inner one "#808080", the
        // second lookup passes over the outer entry and the result is half of #808080.
        followed.push_back(entry);
        base = Resolve(*entry, followed);
    }
    const float brightness = star == std::string_view::npos ? 1.0f : ReadBrightness(text.substr(star + 1), color);
    return (*base * brightness).WithAlpha(base->a);
}

const DataNode* Palette::Find(std::string_view name, const std::vector<const DataNode*>& followed) const
{
    const auto findIn = [&](const DataNode& layer)
    {
        const DataNode* entry = layer.Find(name);
        // Null for a followed entry sends the search on to the next layer.
        return std::ranges::find(followed, entry) == followed.end() ? entry : nullptr;
    };
    for (const DataNode* layer : m_layers)
    {
        if (const DataNode* entry = findIn(*layer))
            return entry;
    }
    return findIn(Assets::LoadData(SharedPalettePath));
}

} // namespace Engine
