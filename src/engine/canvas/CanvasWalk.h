#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Placement.h"
#include "engine/math/Color.h"

namespace Engine
{

class Button;
class Canvas;
class Graphic;
class Material;

/// Finds the graphics that one canvas sorts, with all that their ancestors do to them. It keeps its buffers.
class CanvasWalk
{
public:
    enum class Purpose
    {
        /// What can be seen, as it looks.
        Drawing,
        /// What catches the pointer. A pressed button's look does not move it from under the finger.
        Pointing,
    };

    static constexpr int Unmasked = -1;

    struct Found
    {
        Graphic* Source = nullptr;
        Placement Where;
        Color Tint;
        /// Replaces the graphic's own, unless null.
        const Material* Look = nullptr;
        bool HasEffects = false;
        int Mask = Unmasked;
    };

    /// From the back to the front, and good until the next walk.
    std::span<const Found> Collect(const Canvas& canvas, Purpose purpose);

    /// Calls `visit(const HalfPlane&)` for each edge, on the screen, of each mask over the graphic.
    template <typename Visit>
    void ForEachMaskEdge(const Found& found, Visit&& visit) const
    {
        for (int mask = found.Mask; mask != Unmasked; mask = m_masks[mask].Outer)
            std::ranges::for_each(m_masks[mask].Edges, visit);
    }

private:
    /// What an object hands down to its children.
    struct Inherited
    {
        Matrix4 ToScreen{1.0f};
        Color Tint = Colors::White;
        const Material* Look = nullptr;
        const Button* NearestButton = nullptr;
        int Mask = Unmasked;
        bool Shown = true;
        bool HasRaycaster = false;
        bool BlocksRaycasts = true;
    };

    /// The enabled components of one object that matter here.
    struct Parts;

    struct MaskShape
    {
        std::array<HalfPlane, 4> Edges;
        int Outer = Unmasked;
    };

    Inherited StateAbove(const Transform& transform);
    void Visit(const Transform& transform, Inherited state);
    Parts Enter(const Transform& transform, Inherited& state) const;
    void Absorb(CanvasElement& element, Parts& parts, Inherited& state) const;
    void ApplyLook(const Button& button, Inherited& state) const;
    void ApplyMask(const Parts& parts, Inherited& state);
    bool IsWanted(const Parts& parts, const Inherited& state) const;

    const Canvas* m_canvas = nullptr;
    const Canvas* m_root = nullptr;
    Purpose m_purpose = Purpose::Drawing;
    std::vector<Found> m_found;
    std::vector<MaskShape> m_masks;
};

} // namespace Engine
