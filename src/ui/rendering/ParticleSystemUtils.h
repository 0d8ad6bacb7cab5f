#pragma once

#include "engine/particles/ParticleSystem.h"

#include <span>

namespace View::ParticleSystemUtils
{

inline void Play(std::span<Engine::ParticleSystem* const> systems)
{
    for (Engine::ParticleSystem* system : systems)
        system->Play();
}

/// A system goes on playing while its emission is off.
inline void SetEmission(std::span<Engine::ParticleSystem* const> systems, bool active)
{
    for (Engine::ParticleSystem* system : systems)
        system->Settings().EmissionEnabled = active;
}

} // namespace View::ParticleSystemUtils
