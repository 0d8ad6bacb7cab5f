/*
 * Applies the one parameter an effect is played with to its particle systems, a transform or a
 * line, and undoes it when the effect is cleaned up for reuse. Awake records the original values,
 * Initialize picks its own kind out of the variant and applies it, and Cleanup writes the
 * originals back. The classes that change a particle setting share their recording and restoring
 * through a template; the other two do their own.
 */
#include "presentation/effects/DynamicParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"

namespace View
{

REGISTER_COMPONENT(DynamicParticleSystem_EmissionRate);
REGISTER_COMPONENT(DynamicParticleSystem_LineRenderer);
REGISTER_COMPONENT(DynamicParticleSystem_LocalScaleMultiplier);
REGISTER_COMPONENT(DynamicParticleSystem_RotationOverLifetime);
REGISTER_COMPONENT(DynamicParticleSystem_StartColor);

template <auto Setting>
void DynamicParticleSetting<Setting>::Describe(Fields& fields)
{
    fields("ParticleSystems", ParticleSystems);
}

// The originals are kept in the order of ParticleSystems. Cleanup and the spin factor pair the two
// by index, so the list must not change after this.
template <auto Setting>
void DynamicParticleSetting<Setting>::Awake()
{
    for (const Engine::ParticleSystem* system : ParticleSystems)
        m_originals.push_back(system->Settings().*Setting);
}

template <auto Setting>
void DynamicParticleSetting<Setting>::Cleanup()
{
    for (std::size_t i = 0; i < m_originals.size(); ++i)
        ParticleSystems[i]->Settings().*Setting = m_originals[i];
}

// The template's members are defined here and not in the header, so each setting that a subclass
// uses needs its own line.
template class DynamicParticleSetting<&Engine::ParticleSettings::Rate>;
template class DynamicParticleSetting<&Engine::ParticleSettings::Spin>;
template class DynamicParticleSetting<&Engine::ParticleSettings::StartColor>;

void DynamicParticleSystem_EmissionRate::Initialize(const EffectParameter& parameter)
{
    if (const float* rate = std::get_if<float>(&parameter))
    {
        for (Engine::ParticleSystem* system : ParticleSystems)
            system->Settings().Rate = *rate;
    }
}

void DynamicParticleSystem_RotationOverLifetime::Initialize(const EffectParameter& parameter)
{
    if (const float* factor = std::get_if<float>(&parameter))
    {
        // Scaled from the original, so a second call does not build on the first: a spin of 10
        // with factors 2 and then 3 ends at 30, not 60.
        for (std::size_t i = 0; i < m_originals.size(); ++i)
            ParticleSystems[i]->Settings().Spin = m_originals[i] * *factor;
    }
}

void DynamicParticleSystem_StartColor::Initialize(const EffectParameter& parameter)
{
    if (const Color* color = std::get_if<Color>(&parameter))
    {
        for (Engine::ParticleSystem* system : ParticleSystems)
            system->Settings().StartColor = *color;
    }
}

void DynamicParticleSystem_LocalScaleMultiplier::Describe(Fields& fields)
{
    fields("TargetTransform", TargetTransform);
}

void DynamicParticleSystem_LocalScaleMultiplier::Initialize(const EffectParameter& parameter)
{
    if (const float* factor = std::get_if<float>(&parameter))
        TargetTransform->SetLocalScale(m_originalScale * *factor);
}

void DynamicParticleSystem_LineRenderer::Describe(Fields& fields)
{
    fields("FollowEndPoint", FollowEndPoint);
    fields("LineRenderer", LineRenderer);
    fields("EndPointTm", EndPointTm);
}

void DynamicParticleSystem_LineRenderer::Initialize(const EffectParameter& parameter)
{
    const auto* followed = std::get_if<Handle<Transform>>(&parameter);
    const auto* point = std::get_if<Vector3>(&parameter);
    // With neither kind in the parameter, the end point is the world's origin.
    m_followed = followed ? *followed : nullptr;
    m_endPoint = point ? *point : Vector3();
    LineRenderer->SetEnabled(true);
    // Places the end now, so that the line is not seen for a frame at its old end.
    LateUpdate();
}

void DynamicParticleSystem_LineRenderer::LateUpdate()
{
    // An object at the very origin has gone back to its pool, and the beam must not swing over to it.
    if (m_followed && m_followed->Position() != Vector3())
        m_endPoint = m_followed->Position();
    if (FollowEndPoint)
        EndPointTm->SetPosition(m_endPoint);
}

void DynamicParticleSystem_LineRenderer::Cleanup()
{
    m_followed = nullptr;
    EndPointTm->SetLocalPosition(m_originalEndPoint);
    LineRenderer->SetEnabled(false);
}

} // namespace View
