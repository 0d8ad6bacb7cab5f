/*
 * Turns catalog entries into shaders and puts together their GLSL text. Find looks the name up in
 * the catalog and has Assets share one Shader for it, whose constructor fills the fields through
 * Describe. Source then joins the version header, the defines and the stage's file with its
 * includes expanded.
 */
#include "engine/render/resources/Shader.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

struct GlobalValues final : System
{
    ShaderValues Values;
};

// Each include is replaced by the named file's text, itself already expanded by the recursive
// call. The search resumes where that text begins, finds no directive left in it and moves on to
// the next one. The replaced range covers both quotes, while the rest of the line stays.
std::string ReadWithIncludes(std::string_view file)
{
    constexpr std::string_view Directive = "#include \"";
    std::string text = Assets::ReadText(fmt::format("Shaders/{}", file), "");
    for (std::size_t at = text.find(Directive); at != std::string::npos; at = text.find(Directive, at))
    {
        const std::size_t nameStart = at + Directive.size();
        const std::size_t nameEnd = text.find('"', nameStart);
        text.replace(at, nameEnd + 1 - at, ReadWithIncludes(text.substr(nameStart, nameEnd - nameStart)));
    }
    return text;
}

} // namespace

void RenderState::Describe(Fields& fields)
{
    fields("Blend", Blend);
    fields("DepthTest", DepthTest);
    fields("TwoSided", TwoSided);
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name)
{
    // Looking in the catalog first keeps an unknown name from reaching Assets::Shared.
    const DataNode* entry = Assets::LoadData("Shaders/Catalog").Find(name);
    return entry ? Assets::Shared<const Shader>(name, [&] { return std::make_shared<Shader>(*entry); }) : nullptr;
}

std::shared_ptr<const Shader> Shader::Load(std::string_view name)
{
    std::shared_ptr<const Shader> shader = Find(name);
    if (!shader)
        throw AssetError(fmt::format("Shaders/Catalog.json: there is no shader \"{}\"", name));
    return shader;
}

ShaderValues& Shader::Globals()
{
    return GetSystem<GlobalValues>().Values;
}

Shader::Shader(const DataNode& entry) : m_name(entry.Key())
{
    Fields::Of(*this).Read(entry, {});
}

void Shader::Describe(Fields& fields)
{
    fields("Vertex", m_vertexFile);
    fields("Fragment", m_fragmentFile);
    fields("Defines", m_defines);
    fields("State", m_state);
    // Both keys fill m_defaults, and the ShaderValues codec adds to what is there, so the order
    // matters: if "Inherits" sets a value to 1 and "Defaults" sets it to 2, the shader has 2.
    fields("Inherits", m_defaults);
    fields("Defaults", m_defaults);
}

std::string Shader::Source(Stage stage, bool textured) const
{
    // The software rasteriser is slower at medium precision than at high.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    if (textured)
        source += "#define TEXTURED\n";
    // The defines precede the file's text so that its #ifdef lines see them, but follow #version,
    // which GLSL ES wants first.
    for (const std::string& define : m_defines)
        source += fmt::format("#define {}\n", define);
    return source + ReadWithIncludes(stage == Stage::Vertex ? m_vertexFile : m_fragmentFile);
}

} // namespace Engine
