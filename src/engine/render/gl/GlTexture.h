#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/Texture.h"

namespace Engine
{

/// A picture on the device. Its alpha is premultiplied there, so that filtering leaves no dark fringes.
class GlTexture
{
public:
    GlTexture(Vector2Int size, TextureFormat format, bool mipmaps);

    GLuint Name() const { return m_name; }
    void Bind(bool repeats);
    /// Uploads the texture first if it has changed.
    void Bind(const Texture& texture, bool repeats);

private:
    void Upload(const Texture& texture);

    GlTextureName m_name;
    std::uint32_t m_revision = 0;
    /// As OpenGL has it at first.
    bool m_repeats = true;
};

} // namespace Engine
