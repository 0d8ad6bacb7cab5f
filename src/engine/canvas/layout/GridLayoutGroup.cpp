/*
 * Works out a number of columns and rows, then places each child by its index in the list of those
 * taking part. Unless the columns are fixed, they follow from the group's current width, so
 * heights are right only once the width has been set.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT_AS(GridLayoutGroup, "Grid");

LayoutSize GridLayoutGroup::Measure(Dimension dimension)
{
    const int count = static_cast<int>(GatherChildren().size());
    const auto needed = [&](int cells) { return Span(dimension, cells) + TotalPadding(dimension); };
    // The columns depend on the width, so the width cannot be asked of them: one cell is the
    // least, and all in one row is preferred.
    if (dimension == Width && m_columns == 0)
        return {.Min = needed(std::min(count, 1)), .Preferred = needed(count)};
    // Preferred stays negative here, and MeasureObject raises it to the minimum.
    return {.Min = needed(Shape(count)[dimension])};
}

void GridLayoutGroup::Arrange(Dimension dimension)
{
    const auto children = GatherChildren();
    const int count = static_cast<int>(children.size());
    const Vector2Int shape = Shape(count);
    const float start = AlignedStart(dimension, Span(dimension, shape[dimension]));
    for (int i = 0; i < count; ++i)
    {
        // Integer division gives the row: child 4 in 3 columns lands in column 1, row 1.
        const Vector2 offset = Vector2(i % shape.x, i / shape.x) * (m_cellSize + m_spacing);
        PlaceChild(*children[i], dimension, start + offset[dimension], m_cellSize[dimension]);
    }
}

void GridLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("Cell", m_cellSize);
    fields("Spacing", m_spacing);
    fields("Columns", m_columns);
}

Vector2Int GridLayoutGroup::Shape(int count) const
{
    // With no children the limits of the clamp below would cross.
    if (count == 0)
        return {};
    const float pitch = std::max(m_cellSize.x + m_spacing.x, 1.0f);
    // One spacing is added because the last cell has none after it: 320 wide with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from making that 2.
    const int fitting = FloorToInt((InnerSize(Width) + m_spacing.x) / pitch + 0.001f);
    const int columns = Clamp(m_columns > 0 ? m_columns : fitting, 1, count);
    // Rows round up: 7 children in 3 columns need 3.
    return {columns, (count + columns - 1) / columns};
}

float GridLayoutGroup::Span(Dimension dimension, int cells) const
{
    return cells == 0 ? 0.0f : static_cast<float>(cells) * (m_cellSize + m_spacing)[dimension] - m_spacing[dimension];
}

} // namespace Engine
