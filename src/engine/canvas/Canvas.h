#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/render/ScreenLayer.h"

namespace Engine
{

/// The top of a tree of graphics, which are drawn parents first and in child order. A disabled canvas hides its tree
/// and lets the pointer through, but the tree keeps running and is still laid out.
///
/// A canvas with none above it fills the screen, and owns its object's rectangle, position, rotation and scale.
/// With a camera it stands in front of that camera; without one, its world units are screen pixels.
class Canvas final : public CanvasElement, private ScreenLayer
{
public:
    Canvas() : CanvasElement(Role::Canvas) {}

    /// Brings every canvas and layout up to date now, instead of after the late updates.
    static void ForceUpdateCanvases();

    /// The outermost canvas; this one unless it is nested.
    const Canvas& RootCanvas() const;
    bool IsRoot() const { return &RootCanvas() == this; }

    /// The root's camera; null for an overlay.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    /// Higher is drawn later and hit first. A nested canvas has its parent's, unless it overrides the sorting.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool SortsItself() const { return m_overrideSorting || IsRoot(); }
    void SetOverrideSorting(bool overrides) { m_overrideSorting = overrides; }

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    /// Sizes and places a root canvas. The engine does so every frame.
    void FitToScreen();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const Camera* PaintedBy() const override { return WorldCamera(); }
    SortKey PaintOrder() const override { return {.Order = m_sortingOrder}; }
    void Paint(Painter& painter) override;

    void StandBefore(const Camera& camera);
    void SetWorldScale(float scale);

    Handle<Camera> m_camera;
    float m_planeDistance = 10.0f;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};

/// Lets the pointer hit the graphics of the canvas on its object. A nested canvas without one does as its parent.
class PointerRaycaster final : public CanvasElement
{
public:
    PointerRaycaster() : CanvasElement(Role::Raycaster) {}
};

} // namespace Engine
