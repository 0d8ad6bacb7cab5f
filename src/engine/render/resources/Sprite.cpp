/*
 * Reads a sprite's size and layout from the root tag of its SVG text, and draws the text into
 * textures only when asked. TextureAt rounds the wanted scale up to a step and keeps one texture
 * for each step, while WorldTexture keeps a single one at natural size. Both go through Rasterize,
 * which writes the exact pixel size into a copy of the SVG, lets SDL_image draw it and copies the
 * rows bottom up into a Texture. ReleaseTextures empties both caches, and the kept SVG text lets
 * them fill again.
 */
#include "engine/render/resources/Sprite.h"

#include "engine/assets/Assets.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>

namespace Engine
{
namespace
{

/// Sizes come in steps, so that a sprite that grows or pulses is not rasterised in every frame.
constexpr float StepsPerDoubling = 3.0f;
constexpr float LongestRasterSide = 2048.0f;

/// From "<svg" up to, but without, its ">". Empty when there is none.
std::string_view RootTag(std::string_view svg)
{
    const std::size_t start = svg.find("<svg");
    // When "<svg" is missing, start is npos and this search fails too, so one test covers both
    // cases.
    const std::size_t end = svg.find('>', start);
    return end == std::string_view::npos ? std::string_view() : svg.substr(start, end - start);
}

/// The attribute's numbers; none when it is missing.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute)
{
    const std::string opening = fmt::format("{}=", attribute);
    std::size_t at = tag.find(opening);
    // An attribute name must follow white space, so "width=" is not found inside "stroke-width=".
    // Reading the letter before it is valid because a tag that is not empty begins with "<svg".
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])))
        at = tag.find(opening, at + 1);
    if (at == std::string_view::npos || at + opening.size() >= tag.size())
        return {};

    std::vector<float> numbers;
    const char* const end = tag.data() + tag.size();
    // The extra 1 skips the opening quote. The loop ends when from_chars meets something that is
    // no number, normally the closing quote: "0 0 96 48" gives four numbers, and "96px" gives just
    // 96.
    for (const char* next = tag.data() + at + opening.size() + 1; next != end;)
    {
        float number = 0.0f;
        const auto [rest, error] = std::from_chars(next, end, number);
        if (error != std::errc())
            break;
        numbers.push_back(number);
        // from_chars does not skip leading blanks, so separators are passed over here.
        next = std::find_if(rest, end, [](char letter) { return letter != ' ' && letter != ','; });
    }
    return numbers;
}

Vector2 SizeOf(std::string_view tag)
{
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    // Width and height count only as a pair. With one of them missing, a viewBox of "0 0 96 48"
    // makes the size 96 by 48.
    if (!width.empty() && !height.empty())
        return {width[0], height[0]};
    const std::vector<float> viewBox = NumbersOf(tag, "viewBox");
    return viewBox.size() == 4 ? Vector2(viewBox[2], viewBox[3]) : Vector2();
}

/// The loader can only scale evenly and then rounds the size up, which would leave a sliver along two edges.
/// It lets a later attribute replace an earlier one, so the exact size is added at the end of the root tag.
std::string Resized(std::string svg, Vector2 naturalSize, Vector2Int pixels)
{
    const std::string_view tag = RootTag(svg);
    std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y);
    // Without a viewBox a new width and height would change the canvas but not scale the drawing,
    // so the natural size becomes the viewBox.
    if (NumbersOf(tag, "viewBox").empty())
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", naturalSize.x, naturalSize.y);
    // The tag is a view into svg, so its end is worked out as an offset before the insertion,
    // which may move the text. In a self-closing tag the attributes go before the slash.
    const std::size_t end = static_cast<std::size_t>(tag.data() - svg.data()) + tag.size();
    svg.insert(tag.ends_with('/') ? end - 1 : end, attributes);
    return svg;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view path)
{
    const auto read = [&] { return std::make_shared<Sprite>(std::string(path), Assets::ReadText(path, ".svg")); };
    return Assets::Shared<Sprite>(path, read);
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadFolder(std::string_view folder)
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& path : Assets::List(folder, ".svg"))
        sprites.push_back(Load(path));
    return sprites;
}

Sprite::Sprite(std::string path, std::string svg) : m_path(std::move(path)), m_svg(std::move(svg))
{
    const std::string_view tag = RootTag(m_svg);
    m_size = SizeOf(tag);
    // Written as a negated test so that NaN is refused as well.
    if (!(m_size.x > 0.0f && m_size.y > 0.0f))
        throw AssetError(fmt::format("{}.svg: the <svg> element needs a width and a height, or a viewBox", m_path));

    const std::vector<float> border = NumbersOf(tag, "data-border");
    if (border.size() == 1)
        m_border = Vector4(border[0]);
    else if (border.size() == 4)
        m_border = {border[0], border[1], border[2], border[3]};
    else if (!border.empty())
        throw AssetError(fmt::format("{}.svg: data-border takes one number or four", m_path));

    if (const std::vector<float> pivot = NumbersOf(tag, "data-pivot"); pivot.size() == 2)
        m_pivot = {pivot[0], pivot[1]};
    if (const std::vector<float> density = NumbersOf(tag, "data-pixels-per-unit"); !density.empty())
        m_pixelsPerUnit = density[0];
}

std::string_view Sprite::Name() const
{
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is
    // the name.
    return std::string_view(m_path).substr(m_path.find_last_of('/') + 1);
}

const Texture& Sprite::TextureAt(float scale) const
{
    const float longestSide = std::max(m_size.x, m_size.y);
    // Holds the longest side between 8 and 2048 pixels before the rounding to a step, and keeps
    // the logarithm's argument positive even for a scale of 0. For a side of 96 the scale stays
    // between about 0.083 and 21.3.
    const float useful = std::min(std::max(8.0f / longestSide, scale), LongestRasterSide / longestSide);
    // The slack keeps a scale of exactly 1 from tipping into the next step.
    const int step = CeilToInt(std::log2(useful) * StepsPerDoubling - 0.01f);
    // A scale of 1.5 gives ceil(1.755 - 0.01) = 2, hence a picture at 2^(2/3), about 1.59 times
    // natural size. If Rasterize throws, the new entry stays null and the next call tries again.
    std::shared_ptr<Texture>& texture = m_textureByStep[step];
    if (!texture)
        texture = Rasterize(std::exp2(static_cast<float>(step) / StepsPerDoubling), false);
    return *texture;
}

const std::shared_ptr<Texture>& Sprite::WorldTexture() const
{
    if (!m_worldTexture)
        m_worldTexture = Rasterize(1.0f, true);
    return m_worldTexture;
}

void Sprite::ReleaseTextures()
{
    // References from TextureAt may dangle after this, while a shared pointer copied from
    // WorldTexture keeps its texture alive.
    m_textureByStep.clear();
    m_worldTexture = nullptr;
}

std::shared_ptr<Texture> Sprite::Rasterize(float scale, bool mipmaps) const
{
    // A side that rounds to 0 becomes 1, since a Texture refuses less: 100 by 1 at scale 0.25
    // gives 25 by 1.
    const Vector2Int pixels = glm::max(Vector2Int(glm::round(m_size * scale)), 1);
    const std::string svg = Resized(m_svg, m_size, pixels);
    // SDL reads from svg's own memory without copying it, so svg must outlive this source.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSVG_RW(source.get()), SDL_FreeSurface);
    if (!surface)
        throw AssetError(fmt::format("{}.svg: {}", m_path, SDL_GetError()));

    auto texture = std::make_shared<Texture>(Vector2Int(surface->w, surface->h), TextureFormat::Rgba32, mipmaps);
    const std::span topDown(static_cast<const std::uint8_t*>(surface->pixels),
                            std::size_t(surface->pitch) * surface->h);
    // The surface starts with its top row and the texture with its bottom one, so in a height of
    // 96 row 0 goes to y 95. Rows start pitch bytes apart, and SetBlock copies only the width it
    // needs, which leaves out padding.
    for (int row = 0; row < surface->h; ++row)
        texture->SetBlock({0, surface->h - 1 - row}, {surface->w, 1}, topDown.subspan(row * surface->pitch));
    return texture;
}

void FieldCodec<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& value, const DataNode& node, const ReadContext&)
{
    // Checked here so that a wrong path is reported at its data node rather than by Load.
    if (!node.IsNull() && !Assets::Exists(node.AsString(), ".svg"))
        node.Fail(fmt::format("there is no sprite \"{}\"", node.AsString()));
    value = node.IsNull() ? nullptr : Sprite::Load(node.AsString());
}

} // namespace Engine
