/*
 * Measures a decal by the renderers below it, which Initialize must gather before CalculateBounds
 * has anything to measure.
 */
#include "campaign/arena/Decal.h"

#include "core/random/MinMaxFields.h"
#include "engine/render/renderers/Renderer.h"

namespace GameLogic
{

REGISTER_COMPONENT(Decal);

void Decal::Describe(Fields& fields)
{
    fields("ScaleRange", ScaleRange);
}

void Decal::Initialize()
{
    m_renderers = Owner().GetComponentsInChildren<Engine::Renderer>();
}

void Decal::CalculateBounds()
{
    // Starting from a default box would stretch the result to the origin.
    m_bounds = m_renderers.empty() ? Engine::Bounds() : m_renderers.front()->WorldBounds();
    for (const Engine::Renderer* renderer : m_renderers)
        m_bounds.Encapsulate(renderer->WorldBounds());
}

} // namespace GameLogic
