/*
 * Turns a row of world points into pairs of vertices, one pair across the band at each point. Draw
 * measures the whole length first, then walks the points and takes width, colour and texture u
 * from the share of the length covered so far.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/render/frame/DrawList.h"

namespace Engine
{

void RibbonRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("Width", m_width);
    fields("StartWidth", m_startWidth);
    fields("EndWidth", m_endWidth);
    fields("StartColor", m_startColor);
    fields("EndColor", m_endColor);
    fields("Facing", m_facing);
}

Bounds RibbonRenderer::WorldBounds() const
{
    // A box of the widest full width around a point reaches half that width to each side, as Draw
    // does. Without points the box sits at the object's position.
    const Vector3 thickness(m_width * std::max(m_startWidth, m_endWidth));
    Bounds bounds = Bounds::FromCenterSize(PointCount() > 0 ? WorldPoint(0) : GetTransform().Position(), thickness);
    for (std::size_t i = 1; i < PointCount(); ++i)
        bounds.Encapsulate(Bounds::FromCenterSize(WorldPoint(i), thickness));
    return bounds;
}

float RibbonRenderer::TotalLength() const
{
    float length = 0.0f;
    for (std::size_t i = 1; i < PointCount(); ++i)
        length += Distance(WorldPoint(i - 1), WorldPoint(i));
    return length;
}

Vector3 RibbonRenderer::DirectionAt(std::size_t index) const
{
    const std::size_t last = PointCount() - 1;
    // With last at 2, points 1 and last - 1 would be the same and give no direction. In a closed
    // square of five points both ends take point 1 minus point 3, so their edges meet.
    const bool isSeam = (index == 0 || index == last) && last > 2 && Distance(WorldPoint(0), WorldPoint(last)) < 1e-3f;
    if (isSeam)
        return Normalized(WorldPoint(1) - WorldPoint(last - 1));

    // A trail's head often lies on its newest footprint, so look on until there is a direction.
    Vector3 direction;
    // At index 2, reach 1 gives point 3 minus point 1. The clamps keep both indices inside the
    // row.
    for (std::size_t reach = 1; reach <= last && IsZero(direction); ++reach)
        direction = Normalized(WorldPoint(std::min(index + reach, last)) - WorldPoint(index - std::min(index, reach)));
    return direction;
}

Vector3 RibbonRenderer::NormalAt(const Vector3& point, const Viewpoint& view) const
{
    if (m_facing == RibbonFacing::Camera)
        return view.TowardCamera(point);
    return m_facing == RibbonFacing::Ground ? Axis::Up : -GetTransform().Forward();
}

void RibbonRenderer::Draw(DrawList& list)
{
    // A row of zero or one point has no length either, so below there is a point 0 and no division
    // by zero.
    const float length = TotalLength();
    if (length <= 0.0f || !SharedMaterial())
        return;

    auto vertex = list.AddRibbon(PointCount(), *SharedMaterial()).begin();
    Vector3 previous = WorldPoint(0);
    float along = 0.0f;
    for (std::size_t i = 0; i < PointCount(); ++i)
    {
        const Vector3 point = WorldPoint(i);
        // Segments of 1 and 3 units give 0, 0.25 and 1.
        along += Distance(std::exchange(previous, point), point) / length;

        const Vector3 normal = NormalAt(point, list.View());
        const float halfWidth = 0.5f * m_width * Lerp(m_startWidth, m_endWidth, along);
        const Vector3 toRight = Normalized(Cross(normal, DirectionAt(i))) * halfWidth;
        const Color32 tint = Color32::From(Lerp(m_startColor, m_endColor, along));
        *vertex++ = {point - toRight, normal, {along, 1.0f}, tint};
        *vertex++ = {point + toRight, normal, {along, 0.0f}, tint};
    }
}

} // namespace Engine
