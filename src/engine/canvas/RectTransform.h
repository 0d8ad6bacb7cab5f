#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine
{

template <typename T>
struct FieldCodec;

/// A rectangle hung on its parent's by two anchors. It places the object's transform at the pivot, and follows when
/// the transform is moved directly. Templates call it "Rect":
///
///     "Rect": {"Anchor": "TopRight", "Position": [-40, -40], "Size": [300, 90]}
///     "Rect": {"Anchor": "Stretch", "Inset": [left, bottom, right, top]}
///
/// "Anchor" is [minX, minY, maxX, maxY] or a name that sets the pivot too: Center, Left, Right, Top, Bottom, the four
/// corners, Stretch, StretchX, StretchY, and StretchLeft, StretchRight, StretchTop and StretchBottom along one edge.
class RectTransform final : public Component
{
public:
    /// The object's rectangle; one that fills its parent is added when it has none.
    static RectTransform& Of(SceneObject& object);

    // Fractions of the parent's rectangle, and of this one.
    Vector2 AnchorMin() const { return m_anchoring.Min; }
    Vector2 AnchorMax() const { return m_anchoring.Max; }
    Vector2 Pivot() const { return m_anchoring.Pivot; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    // The offsets of the bottom-left and top-right corners from their anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * Pivot(); }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return m_size; }
    /// Keeps the anchors and the pivot where they are.
    void SetSize(Vector2 size) { SetSizeDelta(m_sizeDelta + size - m_size); }

    /// In the transform's own space, where the pivot is the origin.
    Rect LocalRect() const { return Rect::FromMinMax(-m_size * Pivot(), m_size * (1.0f - Pivot())); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    void Describe(Fields& fields) override;

private:
    struct Anchoring
    {
        Vector2 Min{0.5f};
        Vector2 Max{0.5f};
        Vector2 Pivot{0.5f};
    };

    /// Stands for "Inset" among the stored fields.
    struct Inset
    {
        RectTransform* Target;
    };

    friend struct FieldCodec<Anchoring>;
    friend struct FieldCodec<Inset>;

    void Awake() override { Place(); }
    void OnHierarchyChanged() override;

    Rect ParentRect() const;
    Vector2 ReferencePoint(const Rect& parent) const;
    void Place();

    Anchoring m_anchoring;
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta;
    Inset m_inset{this};

    Vector2 m_size;
    Vector2 m_reference;
    /// Where the transform was last put; anywhere else means that someone has moved it.
    std::optional<Vector2> m_placedAt;
    std::optional<Rect> m_childrenPlacedIn;
};

} // namespace Engine
