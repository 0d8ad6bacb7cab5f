#pragma once

#include "engine/render/gl/GlTexture.h"

#include <optional>

namespace Engine
{

/// Colour and depth to draw into.
class GlTarget
{
public:
    /// With 0 samples the colour is a texture. Throws std::runtime_error when the device cannot make it.
    explicit GlTarget(Vector2Int size, int samples = 0);

    Vector2Int Size() const { return m_size; }
    /// Null when multisampled.
    GlTexture* ColorTexture() { return m_colorTexture ? &*m_colorTexture : nullptr; }

    /// The target of the same size in which the world is drawn before its edges are smoothed into this one.
    GlTarget& Draft(int samples);

    void Bind() const;
    /// Null stands for the window.
    void CopyTo(const GlTarget* destination, Vector2Int destinationSize) const;
    /// With alpha premultiplied.
    std::shared_ptr<Texture> Read() const;

private:
    Vector2Int m_size;
    GlFramebufferName m_framebuffer;
    GlRenderbufferName m_depth;
    std::optional<GlTexture> m_colorTexture;
    std::optional<GlRenderbufferName> m_colorSamples;
    std::unique_ptr<GlTarget> m_draft;
};

} // namespace Engine
