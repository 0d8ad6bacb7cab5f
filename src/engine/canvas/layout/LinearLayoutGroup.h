#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine
{

/// How a row or column sizes its children in one dimension.
enum class ChildSize
{
    /// Each keeps the size of its rectangle.
    Own,
    /// Each gets what it asks for: less, down to its minimum, when room is short; more if it is flexible.
    Preferred,
    /// The same, but all are flexible.
    Fill,
};

/// Lines its children up.
class LinearLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }

    LayoutSize Measure(Dimension dimension) override;
    void Arrange(Dimension dimension) override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayoutGroup(Dimension along) : m_along(along) {}

private:
    LayoutSize MeasureChild(const RectTransform& child, Dimension dimension) const;
    LayoutSize MeasureContent(Dimension dimension);
    void ArrangeAlong();
    void ArrangeAcross(Dimension across);

    Dimension m_along;
    float m_spacing = 0.0f;
    std::array<ChildSize, 2> m_childSizes{ChildSize::Own, ChildSize::Own};
};

/// Left to right. Templates call it "Row".
class HorizontalLayoutGroup final : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Width) {}
};

/// Top to bottom. Templates call it "Column".
class VerticalLayoutGroup final : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Height) {}
};

} // namespace Engine
