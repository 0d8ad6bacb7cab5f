#pragma once

#include "core/Prelude.h"
#include "engine/particles/ParticleSettings.h"

#include <variant>
#include <vector>

namespace Engine
{
class LineRenderer;
class ParticleSystem;
} // namespace Engine

namespace View
{

/// What the one who plays an effect may hand to it.
using EffectParameter = std::variant<std::monostate, float, Color, Vector3, Handle<Transform>>;

/// Sits on an effect's template and applies its parameter. One of the wrong kind is ignored.
class DynamicParticleSystem : public Component
{
public:
    virtual void Initialize(const EffectParameter& parameter) = 0;
    /// Puts back what Initialize changed.
    virtual void Cleanup() = 0;
};

/// The base of those that change one setting of a list of particle systems.
template <auto Setting>
class DynamicParticleSetting : public DynamicParticleSystem
{
public:
    std::vector<Engine::ParticleSystem*> ParticleSystems;

    void Describe(Fields& fields) override;
    void Cleanup() override;

protected:
    using Value = std::remove_cvref_t<decltype(std::declval<Engine::ParticleSettings>().*Setting)>;

    void Awake() override;

    /// One for each system, as its template has it.
    std::vector<Value> m_originals;
};

/// A float: the particles a second.
class DynamicParticleSystem_EmissionRate final : public DynamicParticleSetting<&Engine::ParticleSettings::Rate>
{
public:
    void Initialize(const EffectParameter& parameter) override;
};

/// A float: a factor of the particles' spin.
class DynamicParticleSystem_RotationOverLifetime final : public DynamicParticleSetting<&Engine::ParticleSettings::Spin>
{
public:
    void Initialize(const EffectParameter& parameter) override;
};

/// A colour: that of the particles.
class DynamicParticleSystem_StartColor final : public DynamicParticleSetting<&Engine::ParticleSettings::StartColor>
{
public:
    void Initialize(const EffectParameter& parameter) override;
};

/// A float: a factor of one object's scale.
class DynamicParticleSystem_LocalScaleMultiplier final : public DynamicParticleSystem
{
public:
    Transform* TargetTransform = nullptr;

    void Initialize(const EffectParameter& parameter) override;
    void Cleanup() override { TargetTransform->SetLocalScale(m_originalScale); }
    void Describe(Fields& fields) override;

private:
    void Awake() override { m_originalScale = TargetTransform->LocalScale(); }

    Vector3 m_originalScale;
};

/// A point or a transform: where a beam ends. Any parameter switches the line on.
class DynamicParticleSystem_LineRenderer final : public DynamicParticleSystem
{
public:
    bool FollowEndPoint = false;
    Engine::LineRenderer* LineRenderer = nullptr;
    Transform* EndPointTm = nullptr;

    void Initialize(const EffectParameter& parameter) override;
    void Cleanup() override;
    void Describe(Fields& fields) override;

private:
    void Awake() override { m_originalEndPoint = EndPointTm->LocalPosition(); }
    void LateUpdate() override;

    Vector3 m_originalEndPoint;
    Handle<Transform> m_followed;
    Vector3 m_endPoint;
};

} // namespace View
