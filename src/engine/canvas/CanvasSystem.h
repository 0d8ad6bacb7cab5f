#pragma once

#include "engine/canvas/CanvasWalk.h"
#include "engine/runtime/System.h"

namespace Engine
{

/// Knows every canvas: keeps them fitted and laid out, and finds what lies under a screen point.
class CanvasSystem final : public System
{
public:
    CanvasSystem();

    void Add(Canvas& canvas) { m_canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }
    /// Of canvases with the same sorting order, the one shown last is in front.
    void BringToFront(Canvas& canvas);

    std::span<Canvas* const> Canvases() const { return m_canvases; }

    /// The objects whose graphics catch the pointer there, topmost first. Good until the next call.
    std::span<SceneObject* const> Raycast(Vector2 screenPoint);

    void BeginFrame() override;
    void Layout() override;

private:
    void SortShownCanvases();
    bool Covers(const CanvasWalk::Found& found, Vector2 screenPoint) const;

    std::vector<Canvas*> m_canvases;
    std::vector<const Canvas*> m_backToFront;
    std::vector<SceneObject*> m_hits;
    CanvasWalk m_walk;
};

} // namespace Engine
