#include "engine/render/gl/GlProgram.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine
{
namespace
{

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint name = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    char log[2048] = {};
    glGetShaderInfoLog(name, sizeof log, nullptr, log);
    glAttachShader(program, name);
    glDeleteShader(name);
    return log;
}

/// Turns normals as the inverse transpose does, but leaves their length to the shader and survives a scale of zero.
glm::mat3 NormalMatrix(const glm::mat3& m)
{
    return glm::mat3(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])) * Sign(glm::determinant(m));
}

void SetUniform(GLint location, GLenum type, const Vector4& value)
{
    if (type == GL_FLOAT)
        glUniform1f(location, value.x);
    else if (type == GL_FLOAT_VEC2)
        glUniform2fv(location, 1, glm::value_ptr(value));
    else if (type == GL_FLOAT_VEC3)
        glUniform3fv(location, 1, glm::value_ptr(value));
    else if (type == GL_FLOAT_VEC4)
        glUniform4fv(location, 1, glm::value_ptr(value));
}

} // namespace

GlProgram::GlProgram(const Shader& shader, bool textured)
{
    const std::string vertexSource = shader.Source(Shader::Stage::Vertex, textured);
    const std::string fragmentSource = shader.Source(Shader::Stage::Fragment, textured);

    m_name = glCreateProgram();
    std::string complaints = Attach(m_name, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(m_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        char log[2048] = {};
        glGetProgramInfoLog(m_name, sizeof log, nullptr, log);
        glDeleteProgram(m_name);
        throw AssetError(
            fmt::format("Shaders/Catalog.json: \"{}\" does not build: {}{}", shader.Name(), complaints, log));
    }
    FindUniforms();
}

void GlProgram::FindUniforms()
{
    m_localToWorld = glGetUniformLocation(m_name, "u_localToWorld");
    m_normalToWorld = glGetUniformLocation(m_name, "u_normalToWorld");
    m_worldToClip = glGetUniformLocation(m_name, "u_worldToClip");
    m_viewAxes = glGetUniformLocation(m_name, "u_viewAxes");
    m_uvTransform = glGetUniformLocation(m_name, "u_uvTransform");

    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, static_cast<GLuint>(index), sizeof name, nullptr, &size, &type, name);
        if (!std::string_view(name).starts_with("u_"))
            m_properties.push_back({name, glGetUniformLocation(m_name, name), type});
    }
}

void GlProgram::SetView(const Matrix4& worldToClip, const Viewpoint& view) const
{
    glUniformMatrix4fv(m_worldToClip, 1, GL_FALSE, glm::value_ptr(worldToClip));
    glUniformMatrix3fv(m_viewAxes, 1, GL_FALSE, glm::value_ptr(glm::mat3(view.Right, view.Up, view.Forward)));
}

void GlProgram::SetMaterial(const Material& material, const ShaderValues& surroundings) const
{
    const Vector4 uvTransform(material.MainTextureScale(), material.MainTextureOffset());
    glUniform4fv(m_uvTransform, 1, glm::value_ptr(uvTransform));

    for (const Property& property : m_properties)
    {
        const Vector4* value = nullptr;
        for (const ShaderValues* source : {&material.Values(), &surroundings, &material.GetShader().Defaults()})
            value = value ? value : source->Find(property.Name);
        SetUniform(property.Location, property.Type, value ? *value : Vector4());
    }
}

void GlProgram::SetPlacement(const Matrix4& localToWorld) const
{
    glUniformMatrix4fv(m_localToWorld, 1, GL_FALSE, glm::value_ptr(localToWorld));
    if (m_normalToWorld >= 0)
        glUniformMatrix3fv(m_normalToWorld, 1, GL_FALSE, glm::value_ptr(NormalMatrix(localToWorld)));
}

} // namespace Engine
