#include "engine/render/gl/GlTexture.h"

#include <bit>

namespace Engine
{
namespace
{

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba)
{
    std::vector<std::uint8_t> result(rgba.begin(), rgba.end());
    for (std::size_t pixel = 0; pixel < result.size(); pixel += 4)
    {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            result[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[pixel + 3] + 127) / 255);
    }
    return result;
}

} // namespace

GlTexture::GlTexture(Vector2Int size, TextureFormat format, bool mipmaps)
{
    Bind(false);
    const bool alphaOnly = format == TextureFormat::Alpha8;
    const int levels = mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (alphaOnly)
    {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void GlTexture::Bind(bool repeats)
{
    glBindTexture(GL_TEXTURE_2D, m_name);
    if (std::exchange(m_repeats, repeats) == repeats)
        return;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(const Texture& texture, bool repeats)
{
    Bind(repeats);
    if (std::exchange(m_revision, texture.Revision()) != texture.Revision())
        Upload(texture);
}

void GlTexture::Upload(const Texture& texture)
{
    const auto send = [&](GLenum layout, std::span<const std::uint8_t> bytes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), layout, GL_UNSIGNED_BYTE,
                        bytes.data());
    };

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Format() == TextureFormat::Alpha8)
        send(GL_RED, texture.RawData());
    else
        send(GL_RGBA, Premultiplied(texture.RawData()));
    if (texture.HasMipmaps())
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Engine
