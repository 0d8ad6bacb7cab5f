/*
 * Draws the graphics that the walk finds in one canvas, from back to front. A graphic builds its
 * mesh in its own units, enabled effects may reshape it and add an overlay, and Submit moves the
 * result to screen pixels, cuts it by the masks and passes it on. The meshes and the vertex list
 * are reused from one graphic to the next.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/runtime/Log.h"

namespace Engine
{

void CanvasPainter::Paint(const Canvas& canvas, Painter& painter)
{
    for (const CanvasWalk::Found& found : m_walk.Collect(canvas, CanvasWalk::Purpose::Drawing))
        Guarded([&] { PaintGraphic(found, painter); });
}

void CanvasPainter::PaintGraphic(const CanvasWalk::Found& found, Painter& painter)
{
    Graphic& graphic = *found.Source;
    m_mesh.Clear();
    const Texture* texture = graphic.BuildMesh(m_mesh, found.Where);
    const Material* overlayLook = found.HasEffects ? ApplyEffects(graphic.Owner()) : nullptr;

    Submit(m_mesh, found, {texture, found.Look ? found.Look : graphic.GetMaterial().get(), {}}, painter);
    if (overlayLook)
        Submit(m_overlay, found, {texture, overlayLook, {}}, painter);
}

const Material* CanvasPainter::ApplyEffects(const SceneObject& object)
{
    const Material* overlayLook = nullptr;
    m_overlay.Clear();
    // A pass of its own before any Modify, so that the overlay is built from the untouched mesh
    // whatever the order of the effects. The first effect to return a material wins.
    object.ForEachComponent<GraphicEffect>(
        [&](GraphicEffect& effect)
        {
            if (effect.IsEnabled() && !overlayLook)
                overlayLook = effect.BuildOverlay(m_mesh, m_overlay);
        });
    object.ForEachComponent<GraphicEffect>(
        [&](GraphicEffect& effect)
        {
            if (effect.IsEnabled())
                effect.Modify(m_mesh);
        });
    return overlayLook;
}

void CanvasPainter::Submit(UiMesh& mesh, const CanvasWalk::Found& found, const Brush& brush, Painter& painter)
{
    for (UiVertex& vertex : mesh.Vertices())
        vertex.Position = found.Where.ToScreen(vertex.Position);
    // Mask edges are in screen pixels, so the vertices must be converted first.
    m_walk.ForEachMaskEdge(found, [&](const HalfPlane& edge) { mesh.Clip(edge); });
    if (mesh.IsEmpty())
        return;

    // Keeps the mesh's vertex order, since its indices are passed on unchanged.
    m_vertices.clear();
    for (const UiVertex& vertex : mesh.Vertices())
    {
        m_vertices.push_back({.Position = {vertex.Position, 0.0f},
                              .Normal = {},
                              .Uv = vertex.Uv,
                              .Tint = Color32::From(vertex.Tint * found.Tint)});
    }
    painter.DrawTriangles(m_vertices, mesh.Indices(), brush);
}

} // namespace Engine
