/*
 * Switches a clip player between its first two clips, disabling all the others and restarting the
 * chosen one from time 0.
 */
#include "ui/animation/AnimatedMenuObject.h"

#include "engine/animation/ClipPlayer.h"

namespace View
{

REGISTER_COMPONENT(AnimatedMenuObject);

void AnimatedMenuObject::Awake()
{
    m_player = &Owner().RequireComponent<Engine::ClipPlayer>();
}

void AnimatedMenuObject::setActiveState(bool active)
{
    // m_active starts false, so a first call with false plays nothing.
    if (!m_player || active == m_active)
        return;
    m_active = active;

    const std::span<Engine::ClipState> clips = m_player->Clips();
    for (Engine::ClipState& clip : clips)
        clip.Enabled = false;
    // With a single clip, switching off only disables it.
    if (const std::size_t index = active ? 0 : 1; index < clips.size())
    {
        clips[index].Enabled = true;
        clips[index].Time = 0.0f;
        clips[index].Speed = 1.0f;
        clips[index].Weight = 1.0f;
    }
}

} // namespace View
