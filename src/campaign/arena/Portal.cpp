/*
 * Shows a portal's state by swapping the gate's material and switching its effects. Both materials
 * are readied in Awake, and SetOpen then only chooses between them.
 */
#include "campaign/arena/Portal.h"

#include "core/layers/EngineUtils.h"
#include "engine/assets/Fields.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Material.h"

namespace GameLogic
{

REGISTER_COMPONENT(Portal);

void Portal::Describe(Fields& fields)
{
    fields("GateRenderer", GateRenderer);
    fields("Fx", Fx);
    fields("TriggerCollider", TriggerCollider);
    fields("ClosedColor", ClosedColor);
}

void Portal::Awake()
{
    if (GateRenderer)
    {
        // Taken before Close below replaces it, or the open look would be lost.
        m_glowOpenMat = GateRenderer->SharedMaterial();
        m_glowClosedMat = std::make_shared<Engine::Material>(Engine::Shader::Find("CUSTOM/Portal"));
        m_glowClosedMat->SetMainColor(ClosedColor);
    }
    // Runs without a gate renderer too, so that the effects are switched off.
    Close();
}

void Portal::SetOpen(bool open)
{
    m_isOpen = open;
    if (GateRenderer)
        GateRenderer->SetSharedMaterial(open ? m_glowOpenMat : m_glowClosedMat);
    App::EngineUtils::SetActive(Fx, open);
}

} // namespace GameLogic
