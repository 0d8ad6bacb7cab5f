/*
 * Supplies the points that a RibbonRenderer draws its band through, reading the space setting at
 * each call, so later edits show at the next draw.
 */
#include "engine/render/renderers/LineRenderer.h"

namespace Engine
{

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields)
{
    RibbonRenderer::Describe(fields);
    fields("Positions", m_positions);
    fields("UseWorldSpace", m_useWorldSpace);
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const
{
    return m_useWorldSpace ? m_positions[index] : GetTransform().TransformPoint(m_positions[index]);
}

} // namespace Engine
