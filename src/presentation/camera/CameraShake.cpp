/*
 * Keeps one shake instance for each preset and lets a single pointer into that map choose which
 * one plays. TryShake picks, End drops, and Update writes the active offset over the object's
 * local pose each frame, so a pose set here from elsewhere does not last.
 */
#include "presentation/camera/CameraShake.h"

namespace View
{

REGISTER_COMPONENT(CameraShake);

void CameraShake::Describe(Fields& fields)
{
    for (const auto& [preset, name] : Engine::EnumEntries<CameraShakePreset>)
    {
        if (preset != CameraShakePreset::None)
            fields(name, m_profiles[preset]);
    }
}

void CameraShake::Awake()
{
    for (const CameraShakePreset preset : Engine::EnumValues<CameraShakePreset>)
    {
        if (preset != CameraShakePreset::None)
            m_shakeInstances.emplace(preset, m_profiles[preset]);
    }
}

void CameraShake::TryShake(CameraShakePreset preset)
{
    Engine::ShakeHandle& requested = m_shakeInstances.at(preset);
    const float running = m_activeShake ? m_activeShake->CurrentStrength() + m_activeShake->CurrentRoughness() : 0.0f;
    // Current values are weighed against the full profile: 0.5 + 1.0 left running yields to a new
    // 1.0 + 1.0. A tie restarts.
    if (running > requested.Profile().Strength + requested.Profile().Roughness)
        return;
    requested.Reset();
    m_activeShake = &requested;
}

void CameraShake::End()
{
    m_activeShake = nullptr;
    Update();
}

void CameraShake::Update()
{
    const auto offset = m_activeShake ? m_activeShake->Update(Engine::Time::Delta()) : Engine::ShakeOffset{};
    GetTransform().SetLocalPosition(offset.Position);
    GetTransform().SetLocalRotation(Engine::Euler(offset.Rotation));
}

} // namespace View
