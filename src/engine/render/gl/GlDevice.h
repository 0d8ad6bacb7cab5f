#pragma once

#include "engine/platform/window/GlWindow.h"
#include "engine/render/gl/GlCache.h"
#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/runtime/System.h"

namespace Engine
{

/// Plays recorded frames on OpenGL ES 3: in the context that is current, or else in one of its own with no display.
///
/// Edges are smoothed by multisampling on a GPU. In software that costs half a frame, so a filter does it instead.
/// Either way it happens before the first flat triangle of a pass, which leaves text sharp.
class GlDevice final : public System
{
public:
    GlDevice();

    /// Draws the passes that have a target texture.
    void DrawTextures(const Frame& frame);
    /// Draws those, and then the others into the screen's picture.
    void DrawScreen(const Frame& frame, Vector2Int size);
    void Finish();

    // These two follow a DrawScreen.
    void StretchScreenOverWindow(Vector2Int windowSize);
    std::shared_ptr<Texture> ReadScreen();

    std::shared_ptr<Texture> Read(const RenderTexture& texture);

private:
    void DropOrphans();
    void DrawPass(const Frame& frame, const RenderPass& pass, GlTarget& target);
    void DrawCommands(std::span<const DrawCommand> commands, const RenderPass& pass, Vector2Int targetSize);
    void SmoothEdges(GlTarget& draft, GlTarget& target);

    GlProgram& ProgramFor(const Shader& shader, bool textured);
    GlTarget& TargetOf(const RenderTexture& texture);
    void BindTexture(const Texture& texture, bool repeats);
    void BindGeometry(const Mesh* mesh);

    /// First, because everything below needs a context to be made and destroyed in.
    std::unique_ptr<GlWindow> m_ownContext;
    /// 0 in software.
    int m_samples = 0;

    GlCache<GlGeometry> m_meshes;
    GlCache<GlTexture> m_textures;
    GlCache<GlTarget> m_targets;
    GlCache<GlProgram> m_plainPrograms;
    GlCache<GlProgram> m_texturedPrograms;

    GlGeometry m_frameGeometry;
    /// For a shader that makes up its own vertices.
    GlVertexArrayName m_noGeometry;
    std::optional<GlTarget> m_screen;
    std::shared_ptr<const Shader> m_edgeFilter = Shader::Load("SmoothEdges");
};

} // namespace Engine
