#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/resources/GpuResource.h"
#include "engine/render/resources/Vertex.h"

#include <filesystem>
#include <span>
#include <vector>

namespace Engine
{

/// The numbers are stored beside saved textures.
enum class TextureFormat
{
    /// One byte a pixel: white of that opacity. For glyphs.
    Alpha8 = 1,
    /// Straight alpha.
    Rgba32 = 4,
};

/// A picture in memory, its rows from the bottom up. It can be changed at any time, also while a frame is painted.
class Texture : public GpuResource
{
public:
    /// All transparent. Throws std::invalid_argument for an unknown format or a side outside 1 to 16384.
    explicit Texture(Vector2Int size, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = false);
    virtual ~Texture() = default;

    Vector2Int Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    TextureFormat Format() const { return m_format; }
    int BytesPerPixel() const { return m_format == TextureFormat::Alpha8 ? 1 : 4; }
    bool HasMipmaps() const { return m_mipmaps; }

    /// Empty for a RenderTexture, whose pixels only the graphics device has.
    std::span<const std::uint8_t> RawData() const { return m_data; }
    /// Throws std::invalid_argument unless it is exactly as long as RawData().
    void LoadRawData(std::span<const std::uint8_t> data);
    /// The bytes, to be written now; ask again for each later change.
    std::span<std::uint8_t> EditRawData();

    // These throw std::out_of_range outside the picture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Replaces a block by tightly packed rows of this format, the bottom one first.
    void SetBlock(Vector2Int corner, Vector2Int size, std::span<const std::uint8_t> data);

    std::string EncodePng() const;
    /// Makes missing folders; false when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

protected:
    struct WithoutPixels
    {
    };
    Texture(Vector2Int size, WithoutPixels);

private:
    std::size_t OffsetOf(int x, int y) const;

    Vector2Int m_size;
    TextureFormat m_format = TextureFormat::Rgba32;
    bool m_mipmaps = false;
    std::vector<std::uint8_t> m_data;
};

/// A texture that a camera draws into, with a depth buffer. Graphics::ReadPixels fetches its picture.
class RenderTexture final : public Texture
{
public:
    explicit RenderTexture(Vector2Int size) : Texture(size, WithoutPixels{}) {}
};

/// A sprite's path, for that sprite at its natural size; or null.
template <>
struct FieldCodec<std::shared_ptr<Texture>>
{
    static void Read(std::shared_ptr<Texture>& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
