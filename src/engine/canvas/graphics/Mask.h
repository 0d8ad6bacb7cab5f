#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine
{

/// Cuts everything below its object to its rectangle, for the eye and for the pointer.
class Mask final : public CanvasElement
{
public:
    Mask() : CanvasElement(Role::Mask) {}

    /// Whether the graphic on the mask's own object is drawn. It catches the pointer either way.
    bool ShowsGraphic() const { return m_showGraphic; }
    void SetShowGraphic(bool show) { m_showGraphic = show; }

    void Describe(Fields& fields) override;

private:
    bool m_showGraphic = true;
};

} // namespace Engine
