#pragma once

#include "core/Prelude.h"

namespace Engine
{
class ClipPlayer;
}

namespace View
{

/// Plays the first clip of its object's clip player when it is switched on, and the second when it is switched off.
class AnimatedMenuObject final : public Component
{
public:
    /// Ignored until the object has been active.
    void setActiveState(bool active);

private:
    void Awake() override;

    Handle<Engine::ClipPlayer> m_player;
    bool m_active = false;
};

} // namespace View
