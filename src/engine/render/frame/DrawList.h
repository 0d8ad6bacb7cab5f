#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/render/frame/Frame.h"

#include <span>

namespace Engine
{

/// Takes what the renderers that one camera sees want drawn, and puts it in drawing order.
/// Meshes, materials and textures must last until the frame is drawn.
class DrawList
{
public:
    explicit DrawList(Frame& frame) : m_frame(frame) {}

    const Viewpoint& View() const { return m_view; }

    void AddMesh(const Mesh& mesh, int submesh, const Material& material, const Matrix4& localToWorld);

    // Geometry for this frame alone, in world space. Fill the vertices before adding anything else.
    // A texture replaces the material's.

    /// Four vertices each: bottom-left, top-left, top-right, bottom-right.
    std::span<Vertex> AddQuads(std::size_t count, const Material& material, const Texture* texture = nullptr);
    /// Two vertices for each point of a ribbon: its left edge, then its right.
    std::span<Vertex> AddRibbon(std::size_t points, const Material& material, const Texture* texture = nullptr);
    /// Three vertices each.
    std::span<Vertex> AddTriangles(std::size_t count, const Material& material, const Texture* texture = nullptr);

private:
    friend class FrameRecorder;

    enum class Shape
    {
        Mesh,
        Quads,
        Ribbon,
        Triangles,
    };

    /// How far a renderer's bounds lie in front of the camera.
    struct Depth
    {
        float Center = 0.0f;
        float FarEnd = 0.0f;
    };

    struct Item
    {
        DrawCommand Command;
        Shape Kind = Shape::Mesh;
        std::uint32_t FirstVertex = 0;
        std::uint32_t VertexCount = 0;
        SortKey Key;
        Depth Distance;
    };

    void Begin(const Viewpoint& view);
    /// Where the things added from now on stand in the order.
    void SetPlace(SortKey key, const Bounds& bounds);
    void Sort();
    /// Moves the sorted items into the frame: the opaque ones, and the others up to and including that key.
    void EmitUpTo(std::optional<SortKey> last);

    std::span<Vertex> AddVertices(Shape shape, std::size_t count, const Material& material, const Texture* texture);
    void Emit(const Item& item);

    Frame& m_frame;
    Viewpoint m_view;
    SortKey m_key;
    Depth m_depth;
    std::vector<Item> m_items;
    std::vector<std::uint32_t> m_order;
    std::size_t m_emitted = 0;
};

} // namespace Engine
