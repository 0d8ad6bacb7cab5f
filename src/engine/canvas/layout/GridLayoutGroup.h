#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine
{

/// Sets its children in equal cells, row by row from the top left. Templates call it "Grid".
class GridLayoutGroup final : public LayoutGroup
{
public:
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }

    LayoutSize Measure(Dimension dimension) override;
    void Arrange(Dimension dimension) override;
    void Describe(Fields& fields) override;

private:
    /// Columns and rows for that many children.
    Vector2Int Shape(int count) const;
    float Span(Dimension dimension, int cells) const;

    Vector2 m_cellSize{100.0f};
    Vector2 m_spacing;
    /// 0 for as many as fit.
    int m_columns = 0;
};

} // namespace Engine
