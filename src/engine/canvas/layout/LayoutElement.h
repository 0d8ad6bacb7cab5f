#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine
{

/// States the room that its object asks of a layout group or fitter. A negative value states nothing.
class LayoutElement final : public CanvasElement
{
public:
    LayoutElement() : CanvasElement(Role::Other) {}

    const LayoutSize& SizeIn(Dimension dimension) const { return m_sizes[dimension]; }

    float MinWidth() const { return m_sizes[Width].Min; }
    float MinHeight() const { return m_sizes[Height].Min; }
    void SetMinWidth(float width) { m_sizes[Width].Min = width; }
    void SetMinHeight(float height) { m_sizes[Height].Min = height; }
    void SetPreferredWidth(float width) { m_sizes[Width].Preferred = width; }
    void SetPreferredHeight(float height) { m_sizes[Height].Preferred = height; }

    /// The parent's layout group leaves such an object where it is.
    bool IgnoresLayout() const { return m_ignore; }
    void SetIgnoreLayout(bool ignore) { m_ignore = ignore; }

    void Describe(Fields& fields) override;

private:
    std::array<LayoutSize, 2> m_sizes;
    bool m_ignore = false;
};

} // namespace Engine
