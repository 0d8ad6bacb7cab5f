#pragma once

#include "engine/canvas/Placement.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{

struct UiVertex
{
    Vector2 Position;
    Vector2 Uv;
    Color Tint;
};

/// The triangles of one graphic, in the units of its rectangle. Later ones are drawn over earlier ones.
class UiMesh
{
public:
    static constexpr Rect WholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

    std::span<UiVertex> Vertices() { return m_vertices; }
    std::span<const UiVertex> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    bool IsEmpty() const { return m_indices.empty(); }

    /// Keeps the memory.
    void Clear();
    /// The corners in order round the quad.
    void AddQuad(const std::array<UiVertex, 4>& corners);
    void AddRect(const Rect& area, const Rect& uv, const Color& tint);
    void Append(const UiMesh& other);

    /// Cuts away what lies outside, from the triangles whose indices start at `firstIndex`.
    void Clip(const HalfPlane& keep, std::size_t firstIndex = 0);

    /// Puts a copy of everything underneath, and returns the copy's vertices to be changed.
    std::span<UiVertex> DuplicateBehind();

private:
    void ClipTriangle(const std::array<std::uint32_t, 3>& corners, const HalfPlane& keep);

    std::vector<UiVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace Engine
