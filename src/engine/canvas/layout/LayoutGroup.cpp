/*
 * Gives the layout groups their common tools: choosing the children, aligning a block of content
 * and placing one child in one dimension. A derived group decides sizes and starts, and PlaceChild
 * turns them into anchors, size and position.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace Engine
{

void LayoutGroup::Describe(Fields& fields)
{
    fields("Padding", m_padding);
    fields("Align", m_alignment);
}

std::span<RectTransform* const> LayoutGroup::GatherChildren()
{
    // The list is refilled in place, which is why an earlier span must not be used after this.
    m_children.clear();
    for (const Transform* child : GetTransform().Children())
    {
        const SceneObject& object = child->Owner();
        if (!object.IsActiveSelf())
            continue;
        const auto* element = object.GetComponent<LayoutElement>();
        auto* rect = object.GetComponent<RectTransform>();
        // A disabled LayoutElement cannot exempt its object.
        if (rect && !(element && element->IsEnabled() && element->IgnoresLayout()))
            m_children.push_back(rect);
    }
    return m_children;
}

float LayoutGroup::AlignedStart(Dimension dimension, float contentSize) const
{
    // With a share of 0.5, content of 200 in 300 starts at 50. Content of 400 starts at -50 and so
    // spills over both sides.
    return (InnerSize(dimension) - contentSize) * LeadingShare(m_alignment)[dimension];
}

void LayoutGroup::PlaceChild(RectTransform& child, Dimension dimension, float start, float size) const
{
    const Vector2 topLeft(0.0f, 1.0f);
    // Read before the anchors change, because the size may depend on them. The other dimension is
    // kept as it is.
    Vector2 newSize = child.Size();
    newSize[dimension] = size;
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft)
        child.SetAnchors(topLeft, topLeft);
    // With both anchors on one point, the delta is the size itself.
    if (child.SizeDelta() != newSize)
        child.SetSizeDelta(newSize);

    Vector2 position = child.AnchoredPosition();
    // The position is that of the pivot, and up is positive, hence the minus. With top padding 10,
    // start 20, size 50 and a pivot halfway, y is -(10 + 20 + 25) = -55.
    position[dimension] = dimension == Width ? m_padding.x + start + size * child.Pivot().x
                                             : -(m_padding.w + start + size * (1.0f - child.Pivot().y));
    if (child.AnchoredPosition() != position)
        child.SetAnchoredPosition(position);
}

} // namespace Engine
