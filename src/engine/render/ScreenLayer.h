#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/render/resources/Material.h"

#include <span>

namespace Engine
{

class Camera;
class Frame;

/// How a batch of flat triangles is drawn. What it points to must last until the frame is drawn.
struct Brush
{
    /// Null for plain vertex colours.
    const Texture* Image = nullptr;
    /// Null for "Materials/Ui".
    const Material* Look = nullptr;
    /// In pixels.
    std::optional<Rect> Clip;
};

/// Draws flat triangles, each over those before it. Positions are pixels from the bottom-left corner; z is ignored.
/// Batches that follow one another with the same brush become one draw call.
class Painter
{
public:
    Painter(Frame& frame, const Material& defaultLook) : m_frame(frame), m_defaultLook(defaultLook) {}

    /// The indices count from the first of these vertices.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Brush& brush);
    /// Four vertices each, in order round the quad.
    void DrawQuads(std::span<const Vertex> vertices, const Brush& brush);

private:
    void AddCommand(std::size_t firstIndex, const Brush& brush);

    Frame& m_frame;
    const Material& m_defaultLook;
};

/// Something flat that is painted on the frame, such as a canvas. It takes part between Show and Hide.
class ScreenLayer
{
public:
    static void Show(ScreenLayer& layer);
    static void Hide(ScreenLayer& layer);

    /// The layer is painted when that camera draws, and among its blended renderers: over those whose key is not
    /// greater, under the rest. Null makes it an overlay, painted after all cameras.
    virtual const Camera* PaintedBy() const = 0;
    /// Layers with equal keys are painted in the order they were shown.
    virtual SortKey PaintOrder() const = 0;
    /// Called only when a frame is really drawn, which a run without a window may never do.
    virtual void Paint(Painter& painter) = 0;

protected:
    ~ScreenLayer() = default;
};

} // namespace Engine
