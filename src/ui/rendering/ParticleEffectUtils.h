#pragma once

#include "engine/particles/ParticleSystem.h"

/// Both reach the systems below too, and ignore null.
namespace View::ParticleEffectUtils
{

/// Stopped, empty and at its beginning.
inline void ResetParticleSystem(Engine::ParticleSystem* ps)
{
    if (!ps)
        return;
    ps->Restart();
    ps->Stop();
}

inline void ResetAndPlayParticleSystem(Engine::ParticleSystem* ps)
{
    ResetParticleSystem(ps);
    if (ps)
        ps->Play();
}

} // namespace View::ParticleEffectUtils
