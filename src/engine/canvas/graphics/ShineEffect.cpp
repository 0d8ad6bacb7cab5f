/*
 * Builds the band by cutting two copies of the graphic's own triangles down to strips, which is
 * why it cannot leave the graphic's shape. The strips meet at the band's middle, and their vertex
 * alphas fall from there to nothing at the edges.
 */
#include "engine/canvas/graphics/ShineEffect.h"

#include "engine/render/resources/Material.h"

namespace Engine
{

REGISTER_COMPONENT(ShineEffect);

const Material* ShineEffect::BuildOverlay(const UiMesh& plain, UiMesh& overlay)
{
    const Rect area = GetRect().LocalRect();
    const Vector2 way(std::cos(m_angle * Deg2Rad), std::sin(m_angle * Deg2Rad));
    // Half the rectangle's extent along the way of travel. For 100 by 100 at angle 0 it is 50, so
    // a width of 0.35 gives a half width of 17.5, and position 1 would put the middle 67.5 from
    // the centre, just out of sight.
    const float reach = Dot(glm::abs(way), area.Size()) * 0.5f;
    const float halfWidth = reach * m_width;
    if (std::abs(m_position) >= 1.0f || halfWidth <= 0.0f)
        return nullptr;

    // Cut in two along its middle, so that vertex colours alone make it fade to both edges.
    const Vector2 middle = area.Center() + way * (m_position * (reach + halfWidth));
    for (const Vector2& outward : {way, -way})
    {
        const std::size_t first = overlay.Indices().size();
        overlay.Append(plain);
        // Starting at this copy's indices spares the half that is already cut.
        overlay.Clip({middle, outward}, first);
        overlay.Clip({middle + outward * halfWidth, -outward}, first);
    }
    for (UiVertex& vertex : overlay.Vertices())
    {
        // Vertices that the cuts left unused can lie beyond the band; the clamp stops their alpha
        // from going negative.
        const float strength = Clamp01(1.0f - std::abs(Dot(vertex.Position - middle, way)) / halfWidth);
        vertex.Tint = m_color.WithAlpha(m_color.a * vertex.Tint.a * strength);
    }

    if (!m_material)
        m_material = Material::Load("Materials/UiShine");
    return m_material.get();
}

void ShineEffect::Describe(Fields& fields)
{
    fields("Position", m_position);
    fields("Angle", m_angle);
    fields("Width", m_width);
    fields("Color", m_color);
}

} // namespace Engine
