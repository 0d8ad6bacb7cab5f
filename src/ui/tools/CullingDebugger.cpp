/*
 * Logs changes of visibility only. A missing renderer counts as culled, and so does the starting
 * state, so the first line logged is NON-CULLED.
 */
#include "ui/tools/CullingDebugger.h"

#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Log.h"

namespace View
{

REGISTER_COMPONENT(CullingDebugger);

void CullingDebugger::LateUpdate()
{
    const auto* renderer = Owner().GetComponent<Engine::Renderer>();
    const bool visible = renderer && renderer->IsVisible();
    if (visible != std::exchange(m_wasVisible, visible))
        Engine::Log::Info((visible ? "NON-CULLED: " : "CULLED: ") + Owner().Name());
}

} // namespace View
