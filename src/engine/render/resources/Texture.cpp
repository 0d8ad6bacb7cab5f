/*
 * Holds a picture as one byte array, rows from the bottom up, and guards access to its pixels.
 * Changes go through EditRawData or SetBlock, which call MarkChanged, and single pixels are
 * located by OffsetOf. A texture made by the WithoutPixels constructor has an empty array, so
 * pixel access on it throws. Saving expands the pixels to RGBA, encodes them in memory and hands
 * the bytes to Files.
 */
#include "engine/render/resources/Texture.h"

#include "engine/platform/Files.h"
#include "engine/render/resources/Sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace Engine
{
namespace
{

constexpr int LongestSide = 16384;

} // namespace

// The public constructor delegates to this one first, so a bad size is refused before it can be
// used to allocate memory.
Texture::Texture(Vector2Int size, WithoutPixels) : m_size(size)
{
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide)
        throw std::invalid_argument(fmt::format("A texture cannot be {} by {} pixels.", size.x, size.y));
}

Texture::Texture(Vector2Int size, TextureFormat format, bool mipmaps) : Texture(size, WithoutPixels{})
{
    // Without this a cast number such as 3 would pass as a four-byte format, because BytesPerPixel
    // tests only for Alpha8.
    if (EnumName(format).empty())
        throw std::invalid_argument(fmt::format("There is no texture format {}.", static_cast<int>(format)));
    m_format = format;
    m_mipmaps = mipmaps;
    // BytesPerPixel reads m_format, so the format must be set by now.
    m_data.resize(static_cast<std::size_t>(size.x) * size.y * BytesPerPixel());
}

void Texture::LoadRawData(std::span<const std::uint8_t> data)
{
    if (data.size() != m_data.size())
        throw std::invalid_argument(fmt::format("The texture holds {} bytes, not {}.", m_data.size(), data.size()));
    std::ranges::copy(data, EditRawData().begin());
}

std::span<std::uint8_t> Texture::EditRawData()
{
    MarkChanged();
    return m_data;
}

std::size_t Texture::OffsetOf(int x, int y) const
{
    if (m_data.empty() || x < 0 || y < 0 || x >= m_size.x || y >= m_size.y)
        throw std::out_of_range(fmt::format("The texture has no pixel ({}, {}).", x, y));
    // In an RGBA texture 4 pixels wide, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * m_size.x + x) * BytesPerPixel();
}

Color32 Texture::GetPixel(int x, int y) const
{
    const std::uint8_t* pixel = &m_data[OffsetOf(x, y)];
    // For Alpha8 the other channels keep their default of 255, hence white.
    return m_format == TextureFormat::Alpha8 ? Color32{.a = *pixel} : Color32{pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color)
{
    const std::array bytes{color.r, color.g, color.b, color.a};
    // The last byte is the alpha, which is all that Alpha8 stores; for Rgba32 the last four are
    // the whole colour.
    SetBlock({x, y}, {1, 1}, std::span(bytes).last(BytesPerPixel()));
}

void Texture::SetBlock(Vector2Int corner, Vector2Int size, std::span<const std::uint8_t> data)
{
    // An empty block is accepted at any corner and does not mark a change.
    if (size.x <= 0 || size.y <= 0)
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * BytesPerPixel();
    // This covers the right and top edges and the data's length; data may be longer than needed. A
    // negative corner is caught by OffsetOf at the first row, before anything is copied.
    if (corner.x + size.x > m_size.x || corner.y + size.y > m_size.y || data.size() < rowBytes * size.y)
        throw std::out_of_range("The block does not fit the texture, or its data is too short.");
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&m_data[OffsetOf(corner.x, corner.y + row)], &data[row * rowBytes], rowBytes);
    MarkChanged();
}

std::string Texture::EncodePng() const
{
    std::vector<Color32> topDown;
    // PNG rows run from the top, so the copy starts at the last row.
    for (int y = m_size.y - 1; y >= 0; --y)
    {
        for (int x = 0; x < m_size.x; ++x)
            topDown.push_back(GetPixel(x, y));
    }
    // The surface borrows the pixels of topDown, which must stay unchanged until the encoding is
    // done.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), m_size.x, m_size.y, 32, m_size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::string png;
    // An output stream on the stack that appends to png. The write callback is a plain function
    // pointer and cannot capture, so the string travels in data1. The 0 passed to IMG_SavePNG_RW
    // keeps it from closing the stream.
    SDL_RWops appender{};
    appender.hidden.unknown.data1 = &png;
    appender.write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count)
    {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &appender, 0) != 0)
        throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
    return png;
}

bool Texture::SavePng(const std::filesystem::path& file) const
{
    // False stands only for a failed write; a failed encoding throws.
    return Files::WriteAtomically(std::filesystem::absolute(file), EncodePng());
}

void FieldCodec<std::shared_ptr<Texture>>::Read(std::shared_ptr<Texture>& value, const DataNode& node,
                                                const ReadContext&)
{
    // The sprite codec handles null and unknown paths. The texture is the sprite's own cached one,
    // not a copy, so changing its pixels also changes what others see through that sprite.
    const auto sprite = ReadAs<std::shared_ptr<Sprite>>(node);
    value = sprite ? sprite->WorldTexture() : nullptr;
}

} // namespace Engine
