/*
 * Measures a block as the union of its box colliders, grown from a default box that already holds
 * the origin.
 */
#include "campaign/arena/EnvBlock.h"

#include "engine/assets/Fields.h"

namespace GameLogic
{

REGISTER_COMPONENT(EnvBlock);

void EnvBlock::Describe(Fields& fields)
{
    fields("LockRotation", LockRotation);
}

void EnvBlock::CalculateBounds()
{
    m_bounds = {};
    for (const auto* box : Owner().GetComponentsInChildren<Engine::BoxCollider>())
        m_bounds.Encapsulate(box->WorldBounds());
}

} // namespace GameLogic
