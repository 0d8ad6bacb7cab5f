/*
 * Turns anchors, pivot, position and size delta into an actual size and the transform's local x
 * and y. Each setter changes its input and ends in Place, which reads the parent's rectangle,
 * writes the transform, and goes on to the child rectangles when its own has changed. A transform
 * moved directly is noticed by comparing it with the spot where Place last put it.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT_AS(RectTransform, "Rect");

template <>
struct FieldCodec<RectTransform::Anchoring>
{
    static void Read(RectTransform::Anchoring& value, const DataNode& node, const ReadContext&)
    {
        const Vector4 anchors = node.IsString() ? Named(node) : ReadAs<Vector4>(node);
        value.Min = {anchors.x, anchors.y};
        value.Max = {anchors.z, anchors.w};
        // A name takes the middle of its anchors as the pivot, so TopRight gets (1, 1) and
        // StretchLeft (0, 0.5). Plain numbers get the centre.
        value.Pivot = node.IsString() ? (value.Min + value.Max) * 0.5f : Vector2(0.5f);
    }

    static Vector4 Named(const DataNode& node)
    {
        static const std::pair<std::string_view, Vector4> Presets[] = {
            {"Center", {0.5, 0.5, 0.5, 0.5}}, {"Left", {0, 0.5, 0, 0.5}},     {"Right", {1, 0.5, 1, 0.5}},
            {"Top", {0.5, 1, 0.5, 1}},        {"Bottom", {0.5, 0, 0.5, 0}},   {"TopLeft", {0, 1, 0, 1}},
            {"TopRight", {1, 1, 1, 1}},       {"BottomLeft", {0, 0, 0, 0}},   {"BottomRight", {1, 0, 1, 0}},
            {"Stretch", {0, 0, 1, 1}},        {"StretchX", {0, 0.5, 1, 0.5}}, {"StretchY", {0.5, 0, 0.5, 1}},
            {"StretchLeft", {0, 0, 0, 1}},    {"StretchRight", {1, 0, 1, 1}}, {"StretchTop", {0, 1, 1, 1}},
            {"StretchBottom", {0, 0, 1, 0}},
        };
        std::vector<std::string_view> known;
        for (const auto& [name, anchors] : Presets)
        {
            if (name == node.AsString())
                return anchors;
            known.push_back(name);
        }
        Detail::FailChoice(node, node.AsString(), known);
    }
};

template <>
struct FieldCodec<RectTransform::Inset>
{
    static void Read(RectTransform::Inset& value, const DataNode& node, const ReadContext&)
    {
        const auto inset = ReadAs<Vector4>(node);
        RectTransform& rect = *value.Target;
        // With a centred pivot, [10, 20, 30, 40] gives a size delta of (-40, -60) and a position
        // of (10, 20) + (-20, -30) = (-10, -10).
        rect.m_sizeDelta = -Vector2(inset.x + inset.z, inset.y + inset.w);
        rect.m_anchoredPosition = Vector2(inset.x, inset.y) + rect.m_sizeDelta * rect.Pivot();
    }

    /// What it set is copied with the position and the size.
    static void Copy(RectTransform::Inset&, const RectTransform::Inset&, const CloneMap&) {}
};

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (auto* existing = object.GetComponent<RectTransform>())
        return *existing;
    auto& added = object.AddComponent<RectTransform>();
    added.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    return added;
}

void RectTransform::Describe(Fields& fields)
{
    m_anchoredPosition = AnchoredPosition();
    // The order matters: Anchor also sets the pivot, which Pivot may then replace, and Inset uses
    // the final pivot and overwrites position and size.
    fields("Anchor", m_anchoring);
    fields("Pivot", m_anchoring.Pivot);
    fields("Position", m_anchoredPosition);
    fields("Size", m_sizeDelta);
    fields("Inset", m_inset);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    m_anchoring.Min = min;
    m_anchoring.Max = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    m_anchoring.Pivot = pivot;
    Place();
}

Vector2 RectTransform::AnchoredPosition() const
{
    const Vector2 actual(GetTransform().LocalPosition());
    // If the transform was last put at x = 110 for a reference of 100 and now stands at 130, the
    // answer is 30, not the stored 10.
    return m_placedAt && *m_placedAt != actual ? actual - m_reference : m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    m_anchoredPosition = position;
    // Without this, Place would take an earlier direct move of the transform for the position and
    // drop the new one.
    m_placedAt.reset();
    Place();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    m_sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    m_sizeDelta = max - min;
    SetAnchoredPosition(min + m_sizeDelta * Pivot());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    const auto world = [this](float x, float y) { return GetTransform().TransformPoint({x, y, 0.0f}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

void RectTransform::OnHierarchyChanged()
{
    // Reparenting that kept the world place has moved the transform, and within the new parent.
    m_reference = ReferencePoint(ParentRect());
    Place();
}

Rect RectTransform::ParentRect() const
{
    const Transform* parent = GetTransform().Parent();
    const auto* rect = parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vector2 RectTransform::ReferencePoint(const Rect& parent) const
{
    // In a parent of 200 by 100 with a centred pivot, anchors at (1, 1) give (-100, -50) + (200,
    // 100) = (100, 50). When the anchors lie apart, the pivot picks the point between them.
    return parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void RectTransform::Place()
{
    const Rect parent = ParentRect();
    // Must come before m_reference is renewed, because a direct move is measured from the old one.
    m_anchoredPosition = AnchoredPosition();
    m_reference = ReferencePoint(parent);
    m_size = parent.Size() * (AnchorMax() - AnchorMin()) + m_sizeDelta;
    m_placedAt = m_reference + m_anchoredPosition;
    GetTransform().SetLocalPosition({*m_placedAt, GetTransform().LocalPosition().z});

    // The children's placing depends only on this rectangle, so an unchanged one ends the descent.
    // The stored value starts out empty, so the first call always places them.
    if (std::exchange(m_childrenPlacedIn, LocalRect()) == LocalRect())
        return;
    for (const Transform* child : GetTransform().Children())
    {
        if (auto* rect = child->Owner().GetComponent<RectTransform>())
            rect->Place();
    }
}

} // namespace Engine
