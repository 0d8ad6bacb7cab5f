#include "engine/render/gl/GlDevice.h"

#include "engine/platform/DeviceInfo.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine
{
namespace
{

constexpr int WantedSamples = 4;

/// The software rasteriser transforms vertices on our thread, and its own threads stand idle until a flush.
constexpr std::uint32_t IndicesPerSoftwareFlush = 30'000;

int SupportedSamples()
{
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return GlWindow::IsSoftware() ? 0 : std::min(most, WantedSamples);
}

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

/// Shaders put out premultiplied alpha.
void SetState(const RenderState& state, bool onScreen)
{
    const bool opaque = state.Blend == BlendMode::Opaque;
    Switch(GL_DEPTH_TEST, state.DepthTest && !onScreen);
    Switch(GL_CULL_FACE, !state.TwoSided && !onScreen);
    Switch(GL_BLEND, !opaque);
    glDepthMask(opaque);
    if (state.Blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetClip(const std::optional<Rect>& clip, Vector2 targetSize)
{
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const Vector2Int min = glm::round(glm::clamp(clip->Min(), Vector2(), targetSize));
    const Vector2Int max = glm::round(glm::clamp(clip->Max(), Vector2(min), targetSize));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void Clear(const std::optional<Color>& background, bool depth)
{
    if (background)
    {
        const Color premultiplied = *background * background->a;
        glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background->a);
    }
    glDepthMask(GL_TRUE);
    glClear((background ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

Matrix4 PixelsToClip(Vector2 size)
{
    Matrix4 matrix = glm::ortho(0.0f, size.x, 0.0f, size.y);
    matrix[2] = Vector4();
    return matrix;
}

bool HasWorld(std::span<const DrawCommand> commands)
{
    return !std::ranges::all_of(commands, &DrawCommand::OnScreen);
}

/// What blends has soft edges already, and what is opaque comes first.
bool HasHardEdges(std::span<const DrawCommand> commands)
{
    return !commands.empty() && !commands[0].OnScreen && commands[0].Look->State().Blend == BlendMode::Opaque;
}

} // namespace

GlDevice::GlDevice()
    : m_ownContext(GlWindow::IsAnyCurrent() ? nullptr : GlWindow::OpenWithoutDisplay()), m_samples(SupportedSamples())
{
    GlWindow::DescribeDevice(GetSystem<DeviceInfo>());
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlDevice::DrawTextures(const Frame& frame)
{
    DropOrphans();
    SetClip(std::nullopt, {});
    m_frameGeometry.Upload(frame.Vertices, frame.Indices, GL_STREAM_DRAW);
    for (const RenderPass& pass : frame.Passes())
    {
        if (pass.Target)
            DrawPass(frame, pass, TargetOf(*pass.Target));
    }
}

void GlDevice::DrawScreen(const Frame& frame, Vector2Int size)
{
    DrawTextures(frame);
    if (!m_screen || m_screen->Size() != size)
        m_screen.emplace(size);

    if (!frame.Passes().front().Background)
    {
        m_screen->Bind();
        Clear(Colors::Black, false);
    }
    for (const RenderPass& pass : frame.Passes())
    {
        if (!pass.Target)
            DrawPass(frame, pass, *m_screen);
    }
}

void GlDevice::Finish()
{
    glFinish();
}

void GlDevice::StretchScreenOverWindow(Vector2Int windowSize)
{
    m_screen->CopyTo(nullptr, windowSize);
}

std::shared_ptr<Texture> GlDevice::ReadScreen()
{
    std::shared_ptr<Texture> picture = m_screen->Read();
    const std::span<std::uint8_t> bytes = picture->EditRawData();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        bytes[alpha] = 255;
    return picture;
}

std::shared_ptr<Texture> GlDevice::Read(const RenderTexture& texture)
{
    std::shared_ptr<Texture> picture = TargetOf(texture).Read();
    const std::span<std::uint8_t> bytes = picture->EditRawData();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4)
    {
        const int alpha = std::max<int>(bytes[pixel + 3], 1);
        for (std::uint8_t& channel : bytes.subspan(pixel, 3))
            channel = static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
    }
    return picture;
}

void GlDevice::DropOrphans()
{
    m_meshes.DropOrphans();
    m_textures.DropOrphans();
    m_targets.DropOrphans();
}

void GlDevice::DrawPass(const Frame& frame, const RenderPass& pass, GlTarget& target)
{
    std::span<const DrawCommand> commands = frame.CommandsOf(pass);
    std::optional<Color> background = pass.Background;
    if (background && HasHardEdges(commands))
    {
        const std::span world(commands.begin(), std::ranges::find_if(commands, &DrawCommand::OnScreen));
        GlTarget& draft = target.Draft(m_samples);
        draft.Bind();
        Clear(std::exchange(background, std::nullopt), true);
        DrawCommands(world, pass, target.Size());
        SmoothEdges(draft, target);
        commands = commands.subspan(world.size());
    }
    target.Bind();
    Clear(background, HasWorld(commands));
    DrawCommands(commands, pass, target.Size());
}

void GlDevice::DrawCommands(std::span<const DrawCommand> commands, const RenderPass& pass, Vector2Int targetSize)
{
    const DrawCommand* previous = nullptr;
    std::uint32_t unflushedIndices = 0;
    for (const DrawCommand& command : commands)
    {
        const Material& look = *command.Look;
        const GlProgram& program = ProgramFor(look.GetShader(), command.Image != nullptr);
        if (!previous || previous->Look != &look || previous->Image != command.Image ||
            previous->OnScreen != command.OnScreen)
        {
            program.Use();
            program.SetView(command.OnScreen ? PixelsToClip(targetSize) : pass.WorldToClip, pass.View);
            program.SetMaterial(look, pass.Values);
            SetState(look.State(), command.OnScreen);
            if (command.Image)
                BindTexture(*command.Image, look.TextureRepeats());
        }
        previous = &command;

        program.SetPlacement(command.LocalToWorld);
        glFrontFace(glm::determinant(glm::mat3(command.LocalToWorld)) < 0.0f ? GL_CCW : GL_CW);
        SetClip(command.Clip, targetSize);
        BindGeometry(command.Geometry);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(command.FirstIndex * sizeof(std::uint32_t)));

        unflushedIndices += command.IndexCount;
        if (m_samples == 0 && unflushedIndices > IndicesPerSoftwareFlush)
        {
            glFlush();
            unflushedIndices = 0;
        }
    }
    SetClip(std::nullopt, {});
}

void GlDevice::SmoothEdges(GlTarget& draft, GlTarget& target)
{
    if (m_samples > 0)
    {
        draft.CopyTo(&target, target.Size());
        return;
    }
    target.Bind();
    ProgramFor(*m_edgeFilter, true).Use();
    SetState(m_edgeFilter->DefaultState(), true);
    draft.ColorTexture()->Bind(false);
    glBindVertexArray(m_noGeometry);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

GlProgram& GlDevice::ProgramFor(const Shader& shader, bool textured)
{
    return (textured ? m_texturedPrograms : m_plainPrograms).Get(shader, shader, textured);
}

GlTarget& GlDevice::TargetOf(const RenderTexture& texture)
{
    return m_targets.Get(texture, texture.Size());
}

void GlDevice::BindTexture(const Texture& texture, bool repeats)
{
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture))
        TargetOf(*drawn).ColorTexture()->Bind(repeats);
    else
        m_textures.Get(texture, texture.Size(), texture.Format(), texture.HasMipmaps()).Bind(texture, repeats);
}

void GlDevice::BindGeometry(const Mesh* mesh)
{
    if (mesh)
        m_meshes.Get(*mesh).Bind(*mesh);
    else
        m_frameGeometry.Bind();
}

} // namespace Engine
