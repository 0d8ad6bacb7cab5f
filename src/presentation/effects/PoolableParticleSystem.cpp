/*
 * Remembers how a pooled effect was made, lets its user change it, and puts it back as it was.
 * OnInstantiate gathers the parts and copies their original values; the multiplying setters scale
 * from those copies, and CleanUpForReuse restores them. Play, Simulate and the stops drive the
 * particles, and IsAlive tells when the effect can go back to its pool. A fade-out runs in
 * LateUpdate, on the particles that are left.
 */
#include "presentation/effects/PoolableParticleSystem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Material.h"

namespace View
{

using Engine::Reach;

REGISTER_COMPONENT(PoolableParticleSystem);

void PoolableParticleSystem::OnInstantiate(EffectType type)
{
    m_type = type;
    for (Engine::ParticleSystem* system : Owner().GetComponentsInChildren<Engine::ParticleSystem>())
    {
        // Switched off before the copy is taken, so that restoring the settings keeps it off. The
        // particles then wait for Play, which comes after the size and the parameter are set.
        system->Settings().PlayOnAwake = false;
        m_emitters.push_back({system, system->Settings()});
    }
    for (const Engine::MeshRenderer* mesh : Owner().GetComponentsInChildren<Engine::MeshRenderer>())
        m_meshes.push_back({&mesh->GetTransform(), mesh->GetTransform().LocalScale()});

    m_dynamic = Owner().GetComponent<DynamicParticleSystem>();
    m_lineRenderer = Owner().GetComponent<Engine::LineRenderer>();
    if (m_lineRenderer)
        m_lineRenderer->SetSharedMaterial(m_lineRenderer->SharedMaterial()->Copy());
}

std::span<PoolableParticleSystem::Emitter> PoolableParticleSystem::Emitters(bool includeChildren)
{
    // The first of an empty list cannot be taken, so an empty one is returned whole.
    return std::span(m_emitters).first(includeChildren || m_emitters.empty() ? m_emitters.size() : 1);
}

void PoolableParticleSystem::SetMultipliedStartSize(float multiplier, bool includeChildParticleSystems)
{
    for (const auto& [system, original] : Emitters(includeChildParticleSystems))
        system->Settings().StartSize = original.StartSize * multiplier;
}

void PoolableParticleSystem::SetMultipliedEmissionRate(float multiplier, bool includeChildParticleSystems)
{
    for (const auto& [system, original] : Emitters(includeChildParticleSystems))
        system->Settings().Rate = original.Rate * multiplier;
}

void PoolableParticleSystem::SetShapeRadius(float radius)
{
    for (const Emitter& emitter : m_emitters)
        emitter.System->Settings().Radius = radius;
}

void PoolableParticleSystem::SetDynamicParameters(const EffectParameter& parameter)
{
    if (m_dynamic)
        m_dynamic->Initialize(parameter);
}

void PoolableParticleSystem::Play()
{
    // The list already holds the child systems, so each is told only for itself; otherwise the
    // children would be started more than once.
    for (const Emitter& emitter : m_emitters)
        emitter.System->Play(Reach::Self);
}

void PoolableParticleSystem::Simulate(float seconds)
{
    for (const Emitter& emitter : m_emitters)
        emitter.System->Simulate(seconds, Reach::Self);
}

void PoolableParticleSystem::Stop()
{
    for (const Emitter& emitter : m_emitters)
        emitter.System->Stop(Reach::Self);
    // A line never ends by itself, and would keep the effect out of its pool for ever.
    if (m_lineRenderer)
        m_lineRenderer->SetEnabled(false);
}

void PoolableParticleSystem::StopAndClear()
{
    Stop();
    for (const Emitter& emitter : m_emitters)
        emitter.System->Clear(Reach::Self);
}

void PoolableParticleSystem::StopAndFadeOut()
{
    Stop();
    m_fadeOutTimer.Reset(PARTICLE_FADE_OUT_DURATION);
}

bool PoolableParticleSystem::IsAlive() const
{
    return (m_lineRenderer && m_lineRenderer->IsEnabled()) ||
           std::ranges::any_of(m_emitters, [](const Emitter& emitter) { return emitter.System->IsAlive(Reach::Self); });
}

void PoolableParticleSystem::LateUpdate()
{
    // Checked before the tick, so the frame in which the time runs out still gets its factor of 0.
    if (!IsFadingOut())
        return;
    m_fadeOutTimer.Tick(Engine::Time::Delta());

    // Applied to what the last frame left, so the fade is steeper than a straight line.
    const float factor = 1.0f - m_fadeOutTimer.GetProgressNormalized01();
    // With frames of 0.1 s the factors are 2/3, 1/3 and 0, which leaves 2/3, 2/9 and then nothing
    // of the size.
    for (const Emitter& emitter : m_emitters)
    {
        for (Engine::Particle& particle : emitter.System->Particles())
        {
            particle.StartColor.a *= factor;
            particle.StartSize *= factor;
        }
    }
    for (const MeshPiece& mesh : m_meshes)
        mesh.Piece->SetLocalScale(mesh.Piece->LocalScale() * factor);
}

void PoolableParticleSystem::CleanUpForReuse()
{
    // The particles themselves went when the object was deactivated.
    Settings = {};
    // A fade left running would shrink the next user's particles.
    m_fadeOutTimer.End();
    for (const auto& [system, original] : m_emitters)
        system->Settings() = original;
    for (const auto& [piece, originalScale] : m_meshes)
        piece->SetLocalScale(originalScale);
    // Comes before the dynamic cleanup, which may switch the line off again until a parameter is
    // given.
    if (m_lineRenderer)
        m_lineRenderer->SetEnabled(true);
    if (m_dynamic)
        m_dynamic->Cleanup();
}

} // namespace View
