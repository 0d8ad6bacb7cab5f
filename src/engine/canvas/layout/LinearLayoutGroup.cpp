/*
 * Lays children out along one axis and fits each to the group across it. Measuring and arranging
 * both rest on MeasureChild, so the room a group asks for matches what it later hands out. Along
 * the axis the sizes add up and the children share what room there is; across it the largest child
 * decides, and each is sized on its own.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT_AS(HorizontalLayoutGroup, "Row");
REGISTER_COMPONENT_AS(VerticalLayoutGroup, "Column");

LayoutSize LinearLayoutGroup::Measure(Dimension dimension)
{
    const LayoutSize content = MeasureContent(dimension);
    return {content.Min + TotalPadding(dimension), content.Preferred + TotalPadding(dimension), content.Flexible};
}

void LinearLayoutGroup::Arrange(Dimension dimension)
{
    if (dimension == m_along)
        ArrangeAlong();
    else
        ArrangeAcross(dimension);
}

void LinearLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("Spacing", m_spacing);
    fields("Widths", m_childSizes[Width]);
    fields("Heights", m_childSizes[Height]);
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, Dimension dimension) const
{
    // Minimum and preferred are equal and there is no weight, so the child neither shrinks nor
    // grows and is placed at the size it has.
    if (m_childSizes[dimension] == ChildSize::Own)
        return {child.Size()[dimension], child.Size()[dimension], 0.0f};
    LayoutSize size = MeasureObject(child.Owner(), dimension);
    // A larger weight of the child's own still counts.
    if (m_childSizes[dimension] == ChildSize::Fill)
        size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

LayoutSize LinearLayoutGroup::MeasureContent(Dimension dimension)
{
    const auto children = GatherChildren();
    const bool along = dimension == m_along;
    // The check for no children matters: the count is unsigned, and 0 - 1 would wrap round to a
    // huge number.
    const float gaps = along && !children.empty() ? m_spacing * static_cast<float>(children.size() - 1) : 0.0f;
    const auto combine = [along](float a, float b) { return along ? a + b : std::max(a, b); };

    // Gaps go into both the minimum and the preferred size, so they do not shrink when room is
    // short.
    LayoutSize total{gaps, gaps, 0.0f};
    for (const RectTransform* child : children)
    {
        const LayoutSize size = MeasureChild(*child, dimension);
        total = {combine(total.Min, size.Min), combine(total.Preferred, size.Preferred),
                 combine(total.Flexible, size.Flexible)};
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong()
{
    const LayoutSize total = MeasureContent(m_along);
    const float room = InnerSize(m_along);
    // How far all children get from minimum towards preferred. With totals of 100 and 200 and room
    // for 150 it is 0.5, and each child stops halfway between its own two sizes.
    const float granted = InverseLerp(total.Min, total.Preferred, room);
    // Without a flexible child the spare room is not handed out, and alignment decides where it
    // lies.
    const float surplus = total.Flexible > 0.0f ? std::max(room - total.Preferred, 0.0f) : 0.0f;

    float start = AlignedStart(m_along, Lerp(total.Min, total.Preferred, granted) + surplus);
    for (RectTransform* child : GatherChildren())
    {
        const LayoutSize asked = MeasureChild(*child, m_along);
        // Shared by weight: a surplus of 60 between weights 1 and 2 gives 20 and 40.
        const float share = surplus > 0.0f ? surplus * asked.Flexible / total.Flexible : 0.0f;
        const float size = Lerp(asked.Min, asked.Preferred, granted) + share;
        PlaceChild(*child, m_along, start, size);
        start += size + m_spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Dimension across)
{
    for (RectTransform* child : GatherChildren())
    {
        const LayoutSize asked = MeasureChild(*child, across);
        // In a room of 300, a child with minimum 50 and preferred 120 gets 120, or all 300 if it
        // is flexible. In a room of 30 it still gets 50 and sticks out.
        const float size = Clamp(InnerSize(across), asked.Min, asked.Flexible > 0.0f ? Infinity : asked.Preferred);
        PlaceChild(*child, across, AlignedStart(across, size), size);
    }
}

} // namespace Engine
