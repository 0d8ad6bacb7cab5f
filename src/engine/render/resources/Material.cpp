/*
 * Pairs a shader with the values, texture and render state set over it. A description is read in
 * layers: first the shader, whose defaults fill the state, then the other fields on top. Load
 * shares one material for each path through Assets, while a description written in place makes a
 * new one.
 */
#include "engine/render/resources/Material.h"

#include "engine/assets/Assets.h"
#include "engine/render/resources/Sprite.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

std::shared_ptr<const Shader> ReadShader(const DataNode& name)
{
    std::shared_ptr<const Shader> shader = Shader::Find(name.AsString());
    if (!shader)
        name.Fail(fmt::format("there is no shader \"{}\" in Shaders/Catalog.json", name.AsString()));
    return shader;
}

} // namespace

std::shared_ptr<Material> Material::Load(std::string_view path)
{
    const auto read = [&]
    {
        // "Materials/Lit" gives "Lit". Without a slash, npos + 1 wraps to 0 and the whole path is
        // the name.
        const std::string name(path.substr(path.find_last_of('/') + 1));
        return std::make_shared<Material>(name, Assets::LoadData(path));
    };
    return Assets::Shared<Material>(path, read);
}

Material::Material(std::shared_ptr<const Shader> shader)
{
    // Comes first, as it throws on null and the lines below read the shader.
    SetShader(std::move(shader));
    m_name = m_shader->Name();
    m_state = m_shader->DefaultState();
}

Material::Material(std::string name, const DataNode& description) : Material(ReadShader(description.At("Shader")))
{
    m_name = std::move(name);
    Fields fields;
    fields("Texture", m_sprite);
    fields("Tiling", m_textureScale);
    fields("Offset", m_textureOffset);
    fields("State", m_state);
    fields("Values", m_values);
    fields.Read(description, {}, "Shader");
}

void Material::SetShader(std::shared_ptr<const Shader> shader)
{
    if (!shader)
        throw std::invalid_argument("A material needs a shader.");
    m_shader = std::move(shader);
}

Color Material::GetColor(PropertyName name) const
{
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vector4 Material::GetVector(PropertyName name) const
{
    // Find returns a pointer, so a value set to zero still counts and hides the shader's default.
    const Vector4* value = m_values.Find(name);
    if (!value)
        value = m_shader->Defaults().Find(name);
    return value ? *value : Vector4();
}

const Texture* Material::MainTexture() const
{
    return m_sprite ? m_sprite->WorldTexture().get() : m_texture.get();
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture)
{
    // MainTexture prefers the sprite, so one left here would hide the new texture.
    m_sprite = nullptr;
    m_texture = std::move(texture);
}

void FieldCodec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& value, const DataNode& node,
                                                 const ReadContext&)
{
    // A material written in place is named after its shader. A path is checked before it is
    // loaded, so that a wrong one fails at its node.
    if (node.IsNull())
        value = nullptr;
    else if (node.IsObject())
        value = std::make_shared<Material>(node.At("Shader").AsString(), node);
    else if (Assets::Exists(node.AsString(), ".json"))
        value = Material::Load(node.AsString());
    else
        node.Fail(fmt::format("there is no material \"{}\"", node.AsString()));
}

} // namespace Engine
