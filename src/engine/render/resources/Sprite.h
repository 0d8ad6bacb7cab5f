#pragma once

#include "engine/render/resources/Texture.h"

#include <map>

namespace Engine
{

/// A drawing from an SVG file under assets/Sprites/, rasterised only when shown and at about the size shown.
/// The root element gives its size, and may add to it:
///
///     <svg width="96" height="96" viewBox="0 0 96 96"
///          data-border="24 32 24 24"       the nine-slice edges: left, bottom, right, top; or one for all
///          data-pivot="0.5 0"              the point that lies at a SpriteRenderer's origin; the centre otherwise
///          data-pixels-per-unit="96">      its size in the world; 100 otherwise
class Sprite
{
public:
    /// The one sprite of this run at that resource path, such as "Sprites/Menu/Coin". Throws AssetError.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    /// Every sprite in the folder and below it, in the order of their paths.
    static std::vector<std::shared_ptr<Sprite>> LoadFolder(std::string_view folder);

    /// Throws AssetError when the text has no root element with a size.
    Sprite(std::string path, std::string svg);

    /// The last part of its path.
    std::string_view Name() const;

    /// In the drawing's own pixels, as is the border.
    Vector2 Size() const { return m_size; }
    /// Left, bottom, right, top.
    Vector4 Border() const { return m_border; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 WorldSize() const { return m_size / m_pixelsPerUnit; }

    /// The whole drawing, over uv 0 to 1, sharp where one of its pixels covers `scale` pixels of the screen.
    const Texture& TextureAt(float scale) const;
    /// At its natural size and with mipmaps, for the world.
    const std::shared_ptr<Texture>& WorldTexture() const;

    /// Frees the rasterised pictures; they are made again when needed. Not while a frame is being painted.
    void ReleaseTextures();

private:
    std::shared_ptr<Texture> Rasterize(float scale, bool mipmaps) const;

    std::string m_path;
    std::string m_svg;
    Vector2 m_size;
    Vector4 m_border;
    Vector2 m_pivot{0.5f};
    float m_pixelsPerUnit = 100.0f;

    mutable std::map<int, std::shared_ptr<Texture>> m_textureByStep;
    mutable std::shared_ptr<Texture> m_worldTexture;
};

/// A path such as "Sprites/Menu/Coin", or null.
template <>
struct FieldCodec<std::shared_ptr<Sprite>>
{
    static void Read(std::shared_ptr<Sprite>& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
