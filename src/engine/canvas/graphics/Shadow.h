#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Engine
{

/// Draws the graphic on its object once more, underneath, shifted and in another colour.
class Shadow : public GraphicEffect
{
public:
    const Color& EffectColor() const { return m_color; }
    void SetEffectColor(const Color& color) { m_color = color; }
    Vector2 EffectDistance() const { return m_distance; }
    void SetEffectDistance(Vector2 distance) { m_distance = distance; }

    /// Whether the shadow fades with the graphic's own colour. It always fades with a canvas group.
    bool UsesGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { m_useGraphicAlpha = use; }

    void Modify(UiMesh& mesh) override;
    void Describe(Fields& fields) override;

private:
    Color m_color = Colors::Black.WithAlpha(0.5f);
    Vector2 m_distance{0.0f, -4.0f};
    bool m_useGraphicAlpha = true;
};

} // namespace Engine
