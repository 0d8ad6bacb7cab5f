/*
 * Stores a frame as passes that each own a run of one shared command list, and merges commands
 * where it can. BeginPass must come before the first Add, which extends the newest pass.
 */
#include "engine/render/frame/Frame.h"

namespace Engine
{
namespace
{

bool Continues(const DrawCommand& earlier, const DrawCommand& later)
{
    // Two commands merge only if their indices touch, such as 0 to 5 followed by 6 onwards.
    // Commands that draw a mesh never do.
    return !earlier.Geometry && !later.Geometry && earlier.Look == later.Look && earlier.Image == later.Image &&
           earlier.OnScreen == later.OnScreen && earlier.Clip == later.Clip &&
           earlier.FirstIndex + earlier.IndexCount == later.FirstIndex;
}

} // namespace

void Frame::Clear()
{
    Vertices.clear();
    Indices.clear();
    Commands.clear();
    m_passCount = 0;
}

RenderPass& Frame::BeginPass()
{
    if (m_passCount == m_passes.size())
        m_passes.emplace_back();
    // Growing the list may move the passes, so a returned reference holds only until the next
    // BeginPass.
    RenderPass& pass = m_passes[m_passCount++];

    // Copied over rather than replaced, which keeps the memory of the pass's values.
    const RenderPass blank{.FirstCommand = Commands.size(), .EndCommand = Commands.size()};
    pass = blank;
    return pass;
}

std::span<const DrawCommand> Frame::CommandsOf(const RenderPass& pass) const
{
    return std::span(Commands).subspan(pass.FirstCommand, pass.EndCommand - pass.FirstCommand);
}

void Frame::Add(const DrawCommand& command)
{
    if (command.IndexCount == 0)
        return;
    RenderPass& pass = m_passes[m_passCount - 1];
    // An empty pass must not merge, since the last command would then belong to the pass before.
    if (pass.EndCommand > pass.FirstCommand && Continues(Commands.back(), command))
        Commands.back().IndexCount += command.IndexCount;
    else
        Commands.push_back(command);
    pass.EndCommand = Commands.size();
}

void Frame::IndexQuads(std::uint32_t firstVertex, std::uint32_t vertexCount)
{
    for (std::uint32_t corner = firstVertex; corner + 4 <= firstVertex + vertexCount; corner += 4)
        Indices.insert(Indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
}

} // namespace Engine
