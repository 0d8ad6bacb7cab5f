/*
 * Lays a line renderer's points round a circle from the current fields when Reconstruct is called,
 * so a changed field needs another call to show.
 */
#include "ui/rendering/CircleLineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/renderers/LineRenderer.h"

namespace View
{

REGISTER_COMPONENT(CircleLineRenderer);

void CircleLineRenderer::Describe(Fields& fields)
{
    fields("VertexCount", VertexCount);
    fields("LineWidth", LineWidth);
    fields("Radius", Radius);
}

Engine::LineRenderer& CircleLineRenderer::LineRenderer() const
{
    return Owner().RequireComponent<Engine::LineRenderer>();
}

void CircleLineRenderer::Reconstruct()
{
    // At least one segment, since the angle below is taken modulo the count and divided by it.
    const int segments = std::clamp(VertexCount, 1, MaxVertexCount);
    Engine::LineRenderer& line = LineRenderer();
    line.SetWidthMultiplier(LineWidth);
    // One point more than segments: 4 segments take 5 points, at 0, 90, 180, 270 and again 0
    // degrees.
    line.SetPositionCount(segments + 1);
    for (int i = 0; i <= segments; ++i)
    {
        // The last point is exactly the first, which closes the line without a seam.
        const float angle = 2.0f * Engine::Pi * static_cast<float>(i % segments) / static_cast<float>(segments);
        line.SetPosition(i, Radius * Vector3(std::cos(angle), std::sin(angle), 0.0f));
    }
}

} // namespace View
