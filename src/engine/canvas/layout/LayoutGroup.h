#pragma once

#include "engine/canvas/TextAnchor.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine
{

/// Places its active children, every frame for as long as it is enabled. Their anchors become its top-left corner.
class LayoutGroup : public LayoutController, public ILayoutSource
{
public:
    TextAnchor ChildAlignment() const { return m_alignment; }
    void SetChildAlignment(TextAnchor alignment) { m_alignment = alignment; }

    void Describe(Fields& fields) override;

protected:
    LayoutGroup() : LayoutController(Role::LayoutGroup) {}

    /// The children that take part. The span lasts until the next call.
    std::span<RectTransform* const> GatherChildren();

    float TotalPadding(Dimension dimension) const { return m_padding[dimension] + m_padding[dimension + 2]; }
    float InnerSize(Dimension dimension) const { return GetRect().Size()[dimension] - TotalPadding(dimension); }

    /// How far from the left or top padding content of that size starts.
    float AlignedStart(Dimension dimension, float contentSize) const;

    /// `start` runs rightward or downward from the padding.
    void PlaceChild(RectTransform& child, Dimension dimension, float start, float size) const;

private:
    /// Left, bottom, right, top.
    Vector4 m_padding;
    TextAnchor m_alignment = TextAnchor::Center;
    std::vector<RectTransform*> m_children;
};

} // namespace Engine
