/*
 * Appends flat triangles to the frame's shared vertex and index lists and adds a draw command for
 * each batch, and keeps the list of layers that take part in drawing. A ScreenLayer paints through
 * the Painter, which fills in the default material and its main texture where the brush leaves
 * them null.
 */
#include "engine/render/ScreenLayer.h"

#include "engine/render/frame/Drawables.h"
#include "engine/render/frame/Frame.h"

namespace Engine
{

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Brush& brush)
{
    const std::size_t firstIndex = m_frame.Indices.size();
    const auto firstVertex = static_cast<std::uint32_t>(m_frame.Vertices.size());
    m_frame.Vertices.insert(m_frame.Vertices.end(), vertices.begin(), vertices.end());
    // With 100 vertices already in the frame, the caller's index 2 becomes 102.
    for (const std::uint32_t index : indices)
        m_frame.Indices.push_back(firstVertex + index);
    AddCommand(firstIndex, brush);
}

void Painter::DrawQuads(std::span<const Vertex> vertices, const Brush& brush)
{
    const std::size_t firstIndex = m_frame.Indices.size();
    // This must come before the vertices are appended, since the present size is the number of the
    // first new one.
    m_frame.IndexQuads(static_cast<std::uint32_t>(m_frame.Vertices.size()),
                       static_cast<std::uint32_t>(vertices.size()));
    m_frame.Vertices.insert(m_frame.Vertices.end(), vertices.begin(), vertices.end());
    AddCommand(firstIndex, brush);
}

void Painter::AddCommand(std::size_t firstIndex, const Brush& brush)
{
    const Material& look = brush.Look ? *brush.Look : m_defaultLook;
    m_frame.Add({.Look = &look,
                 .Image = brush.Image ? brush.Image : look.MainTexture(),
                 .FirstIndex = static_cast<std::uint32_t>(firstIndex),
                 .IndexCount = static_cast<std::uint32_t>(m_frame.Indices.size() - firstIndex),
                 .OnScreen = true,
                 .Clip = brush.Clip});
}

void ScreenLayer::Show(ScreenLayer& layer)
{
    std::vector<ScreenLayer*>& shown = GetSystem<Drawables>().ScreenLayers;
    if (std::ranges::find(shown, &layer) == shown.end())
        shown.push_back(&layer);
}

void ScreenLayer::Hide(ScreenLayer& layer)
{
    // Unlike Show, this looks the system up without needing it to exist.
    if (Drawables* drawables = FindSystem<Drawables>())
        std::erase(drawables->ScreenLayers, &layer);
}

} // namespace Engine
