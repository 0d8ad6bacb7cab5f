#pragma once

#include "engine/render/resources/Shader.h"
#include "engine/render/resources/Texture.h"

namespace Engine
{

class Sprite;

/// A shader with its values. Stored ones are shared by all who name them: change a Copy(). A file reads
///
///     { "Shader": "Lit/Ground",                                  // a name in Shaders/Catalog.json
///       "Texture": "Sprites/World/Rock", "Tiling": 0.125, "Offset": [0, 0],
///       "State": { "Blend": "Additive", "DepthTest": false, "TwoSided": true },   // the shader's otherwise
///       "Values": { "_Color": "#ff491c", "_RimStrength": 0.2 } }
class Material
{
public:
    /// The one material of this run at that resource path, such as "Materials/Lit". Throws AssetError.
    static std::shared_ptr<Material> Load(std::string_view path);

    explicit Material(std::shared_ptr<const Shader> shader);
    Material(std::string name, const DataNode& description);

    /// Under the same name.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const Shader& GetShader() const { return *m_shader; }
    /// The values and the render state stay, so that a glow is still a glow under another shader.
    void SetShader(std::shared_ptr<const Shader> shader);

    const RenderState& State() const { return m_state; }
    void SetState(const RenderState& state) { m_state = state; }

    const ShaderValues& Values() const { return m_values; }
    void SetFloat(PropertyName name, float value) { m_values.SetFloat(name, value); }
    void SetColor(PropertyName name, const Color& value) { m_values.SetColor(name, value); }
    void SetVector(PropertyName name, const Vector4& value) { m_values.SetVector(name, value); }

    // The material's own value, else the shader's default, else zero.
    float GetFloat(PropertyName name) const { return GetVector(name).x; }
    Color GetColor(PropertyName name) const;
    Vector4 GetVector(PropertyName name) const;

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }

    /// Null for none.
    const Texture* MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    // A texture that is scaled or shifted repeats; any other is clamped at its edges.
    Vector2 MainTextureScale() const { return m_textureScale; }
    Vector2 MainTextureOffset() const { return m_textureOffset; }
    void SetMainTextureScale(Vector2 scale) { m_textureScale = scale; }
    void SetMainTextureOffset(Vector2 offset) { m_textureOffset = offset; }
    bool TextureRepeats() const { return m_textureScale != Vector2(1.0f) || m_textureOffset != Vector2(0.0f); }

private:
    std::string m_name;
    std::shared_ptr<const Shader> m_shader;
    RenderState m_state;
    ShaderValues m_values;
    /// A stored material's texture, which is not rasterised until it is drawn.
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Texture> m_texture;
    Vector2 m_textureScale{1.0f};
    Vector2 m_textureOffset;
};

/// A path such as "Materials/Lit", a material written in place, or null.
template <>
struct FieldCodec<std::shared_ptr<Material>>
{
    static void Read(std::shared_ptr<Material>& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
