#pragma once

#include <GLES3/gl3.h>

namespace Engine
{

/// Owns one OpenGL name of the kind that the two functions make and delete.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject
{
public:
    GlObject() { Generate(1, &m_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &m_name); }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlBufferName = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Engine
