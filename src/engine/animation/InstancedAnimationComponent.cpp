/*
 * Tells from the current clip's wrap mode and progress whether playback is still running, and
 * rewinds the player when it is disabled.
 */
#include "engine/animation/InstancedAnimationComponent.h"

namespace Engine
{

REGISTER_COMPONENT(InstancedAnimationComponent);

bool InstancedAnimationComponent::IsPlaying() const
{
    const ClipState* clip = CurrentClip();
    return clip && (clip->Repeats() || clip->NormalizedTime() < 1.0f);
}

void InstancedAnimationComponent::OnDisable()
{
    ClipPlayer::OnDisable();
    Rewind();
}

} // namespace Engine
