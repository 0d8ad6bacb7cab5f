#pragma once

#include "core/Prelude.h"

namespace Engine
{
class ParticleSystem;
}

namespace View
{

/// Lets a template restart a particle system by wiring something to "Play".
class PlayParticleSystem final : public Component
{
public:
    Handle<Engine::ParticleSystem> ParticleSystem;
    bool ClearBeforePlay = false;

    void Play();

    void Describe(Fields& fields) override;
};

} // namespace View
