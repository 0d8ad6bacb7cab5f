#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"

namespace Engine
{
namespace
{

/// The order in which they are painted: by camera, overlays last, then by their own.
std::pair<float, int> DepthOf(const Canvas* canvas)
{
    const Camera* camera = canvas->WorldCamera();
    return {camera ? camera->Depth() : Infinity, canvas->SortingOrder()};
}

} // namespace

CanvasSystem::CanvasSystem()
{
    // Systems take their turns in the order they were made, and the screen must learn its new size first.
    Screen::Size();
}

void CanvasSystem::BringToFront(Canvas& canvas)
{
    Remove(canvas);
    Add(canvas);
}

std::span<SceneObject* const> CanvasSystem::Raycast(Vector2 screenPoint)
{
    m_hits.clear();
    SortShownCanvases();
    for (const Canvas* canvas : m_backToFront)
    {
        for (const CanvasWalk::Found& found : m_walk.Collect(*canvas, CanvasWalk::Purpose::Pointing))
        {
            if (Covers(found, screenPoint))
                m_hits.push_back(&found.Source->Owner());
        }
    }
    std::ranges::reverse(m_hits);
    return m_hits;
}

// So that this frame's updates already see a window that was resized.
void CanvasSystem::BeginFrame()
{
    for (Canvas* canvas : m_canvases)
    {
        if (canvas->Owner().IsActiveInHierarchy())
            canvas->FitToScreen();
    }
}

void CanvasSystem::Layout()
{
    for (Canvas* canvas : m_canvases)
    {
        if (!canvas->Owner().IsActiveInHierarchy() || !canvas->IsRoot())
            continue;
        canvas->FitToScreen();
        ForceRebuildLayout(canvas->Owner());
    }
}

// By insertion, which keeps ties in order and, unlike std::stable_sort, does not allocate.
void CanvasSystem::SortShownCanvases()
{
    m_backToFront.clear();
    for (const Canvas* canvas : m_canvases)
    {
        if (canvas->IsActiveAndEnabled() && canvas->SortsItself())
            m_backToFront.insert(std::ranges::upper_bound(m_backToFront, DepthOf(canvas), {}, DepthOf), canvas);
    }
}

bool CanvasSystem::Covers(const CanvasWalk::Found& found, Vector2 screenPoint) const
{
    const std::optional<Vector2> local = found.Where.ToLocal(screenPoint);
    bool covers = local && found.Source->GetRect().LocalRect().Contains(*local);
    m_walk.ForEachMaskEdge(found, [&](const HalfPlane& edge) { covers &= edge.Depth(screenPoint) >= 0.0f; });
    return covers;
}

} // namespace Engine
