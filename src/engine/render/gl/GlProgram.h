#pragma once

#include "engine/render/frame/Frame.h"
#include "engine/render/gl/GlObject.h"

namespace Engine
{

/// One compiled variant of a shader. Uniforms that start with "u_" are the engine's; the others are ShaderValues.
/// The setters need the program to be in use.
class GlProgram
{
public:
    /// Throws AssetError with the compiler's message.
    GlProgram(const Shader& shader, bool textured);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(m_name); }

    void Use() const { glUseProgram(m_name); }
    void SetView(const Matrix4& worldToClip, const Viewpoint& view) const;
    void SetMaterial(const Material& material, const ShaderValues& surroundings) const;
    void SetPlacement(const Matrix4& localToWorld) const;

private:
    struct Property
    {
        PropertyName Name;
        GLint Location;
        GLenum Type;
    };

    void FindUniforms();

    GLuint m_name = 0;
    std::vector<Property> m_properties;
    GLint m_localToWorld = -1;
    GLint m_normalToWorld = -1;
    GLint m_worldToClip = -1;
    GLint m_viewAxes = -1;
    GLint m_uvTransform = -1;
};

} // namespace Engine
