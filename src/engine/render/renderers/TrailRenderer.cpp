#include "engine/render/renderers/TrailRenderer.h"

#include "engine/runtime/Time.h"

namespace Engine
{

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields)
{
    RibbonRenderer::Describe(fields);
    fields("Time", m_lifetime);
    fields("MinVertexDistance", m_minVertexDistance);
}

void TrailRenderer::LateUpdate()
{
    for (Footprint& footprint : m_footprints)
        footprint.Age += Time::Delta();
    std::erase_if(m_footprints, [this](const Footprint& footprint) { return footprint.Age > m_lifetime; });

    const Vector3 position = GetTransform().Position();
    if (m_footprints.empty() || Distance(m_footprints.back().Position, position) >= m_minVertexDistance)
        m_footprints.push_back({position});
}

void TrailRenderer::OnDisable()
{
    Clear();
    RibbonRenderer::OnDisable();
}

Vector3 TrailRenderer::WorldPoint(std::size_t index) const
{
    // The head is read when drawing, so it does not matter whether the object moved before or after LateUpdate.
    return index == 0 ? GetTransform().Position() : m_footprints[m_footprints.size() - index].Position;
}

} // namespace Engine
