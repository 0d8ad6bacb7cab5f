#pragma once

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/graphics/UiMesh.h"
#include "engine/render/ScreenLayer.h"
#include "engine/runtime/System.h"

namespace Engine
{

/// Turns the graphics of a canvas into triangles on the screen. Masks cut the triangles themselves, so they may be
/// turned and nested, and do not break a batch.
class CanvasPainter final : public System
{
public:
    void Paint(const Canvas& canvas, Painter& painter);

private:
    void PaintGraphic(const CanvasWalk::Found& found, Painter& painter);
    /// Returns the material of the overlay, or null when there is none.
    const Material* ApplyEffects(const SceneObject& object);
    void Submit(UiMesh& mesh, const CanvasWalk::Found& found, const Brush& brush, Painter& painter);

    CanvasWalk m_walk;
    UiMesh m_mesh;
    UiMesh m_overlay;
    std::vector<Vertex> m_vertices;
};

} // namespace Engine
