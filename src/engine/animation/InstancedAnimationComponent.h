#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine
{

/// The animator of crowd models, driven by clip name alone through Play and CrossFade. Its clips are shared by all
/// copies, and it starts afresh each time it comes out of its pool.
class InstancedAnimationComponent final : public ClipPlayer
{
public:
    bool IsReady() const { return IsActiveAndEnabled() && !StoredClips().Clips.empty(); }

    /// False once a clip that does not repeat has run out. CurrentClip() tells its name and wrap mode.
    bool IsPlaying() const;

    void OnDisable() override;
};

} // namespace Engine
