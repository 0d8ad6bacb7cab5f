#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Engine
{

/// A slanted band of light across the graphic on its object. It keeps within the graphic's shape.
class ShineEffect final : public GraphicEffect
{
public:
    /// The band crosses the graphic between -1 and 1; at either end and beyond, it is hidden.
    float Position() const { return m_position; }
    void SetPosition(float position) { m_position = position; }

    const Material* BuildOverlay(const UiMesh& plain, UiMesh& overlay) override;
    void Describe(Fields& fields) override;

private:
    float m_position = -1.0f;
    /// The way the band travels, in degrees counter-clockwise from rightward.
    float m_angle = -20.0f;
    /// As a share of the way across.
    float m_width = 0.35f;
    Color m_color = Colors::White.WithAlpha(0.55f);
    std::shared_ptr<Material> m_material;
};

} // namespace Engine
