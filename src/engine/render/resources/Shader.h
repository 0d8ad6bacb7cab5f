#pragma once

#include "engine/render/resources/GpuResource.h"
#include "engine/render/resources/ShaderValues.h"

namespace Engine
{

enum class BlendMode
{
    /// Writes depth, and is drawn before everything that blends.
    Opaque,
    Alpha,
    Additive,
};

struct RenderState
{
    BlendMode Blend = BlendMode::Alpha;
    bool DepthTest = true;
    bool TwoSided = true;

    void Describe(Fields& fields);
    bool operator==(const RenderState&) const = default;
};

/// One entry of assets/Shaders/Catalog.json, which says what each shader is for and what it takes.
class Shader final : public GpuResource
{
public:
    enum class Stage
    {
        Vertex,
        Fragment,
    };

    /// Null when the catalog has no such name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    /// The same, but an unknown name is an AssetError.
    static std::shared_ptr<const Shader> Load(std::string_view name);
    /// The values that all shaders share.
    static ShaderValues& Globals();

    explicit Shader(const DataNode& entry);

    const std::string& Name() const { return m_name; }
    const RenderState& DefaultState() const { return m_state; }
    const ShaderValues& Defaults() const { return m_defaults; }

    /// GLSL with its #include lines resolved. It sees TEXTURED defined when there is a texture to sample.
    std::string Source(Stage stage, bool textured) const;

    void Describe(Fields& fields);

private:
    std::string m_name;
    std::string m_vertexFile;
    std::string m_fragmentFile;
    std::vector<std::string> m_defines;
    RenderState m_state;
    ShaderValues m_defaults;
};

} // namespace Engine
