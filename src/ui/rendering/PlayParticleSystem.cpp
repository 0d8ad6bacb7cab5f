/*
 * Restarts a wired particle system each time the Play handler is called.
 */
#include "ui/rendering/PlayParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace View
{

REGISTER_COMPONENT(PlayParticleSystem);

void PlayParticleSystem::Describe(Fields& fields)
{
    fields("ParticleSystem", ParticleSystem);
    fields("ClearBeforePlay", ClearBeforePlay);
    fields.Handler("Play", &PlayParticleSystem::Play);
}

void PlayParticleSystem::Play()
{
    if (!ParticleSystem)
        return;
    ParticleSystem->Stop();
    // Between the stop and the new start, so that only old particles are cleared.
    if (ClearBeforePlay)
        ParticleSystem->Clear();
    ParticleSystem->Play();
}

} // namespace View
