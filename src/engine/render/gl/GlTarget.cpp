#include "engine/render/gl/GlTarget.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine
{
namespace
{

void AttachRenderbuffer(GLuint name, GLenum attachment, GLenum format, Vector2Int size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

} // namespace

GlTarget::GlTarget(Vector2Int size, int samples) : m_size(size)
{
    // A target may be made in the middle of drawing into another.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    AttachRenderbuffer(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 0)
        AttachRenderbuffer(m_colorSamples.emplace(), GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               m_colorTexture.emplace(size, TextureFormat::Rgba32, false).Name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics device cannot draw at {} by {} pixels.", size.x, size.y));

    constexpr GLfloat Transparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, Transparent);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

GlTarget& GlTarget::Draft(int samples)
{
    if (!m_draft)
        m_draft = std::make_unique<GlTarget>(m_size, samples);
    return *m_draft;
}

void GlTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void GlTarget::CopyTo(const GlTarget* destination, Vector2Int destinationSize) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination ? GLuint{destination->m_framebuffer} : 0);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, destinationSize.x, destinationSize.y, GL_COLOR_BUFFER_BIT,
                      destinationSize == m_size ? GL_NEAREST : GL_LINEAR);
}

std::shared_ptr<Texture> GlTarget::Read() const
{
    auto picture = std::make_shared<Texture>(m_size);
    Bind();
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditRawData().data());
    return picture;
}

} // namespace Engine
