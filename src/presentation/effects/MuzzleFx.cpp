/*
 * Shows the two parts of a muzzle flash for a time each, and switches the whole object off when
 * both are over. Play sets the timers and wakes the object, Update counts them down, and Stop or
 * Hold cuts them short.
 */
#include "presentation/effects/MuzzleFx.h"

#include "core/layers/Binder.h"
#include "core/layers/EngineUtils.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/assets/Fields.h"

namespace View
{

using App::EngineUtils::SetActive;

REGISTER_COMPONENT(MuzzleFx);

void MuzzleFx::Describe(Fields& fields)
{
    fields("Flash", Flash);
    fields("Glow", Glow);
    fields("OverrideDuration", OverrideDuration);
}

void MuzzleFx::Play()
{
    const App::RuntimeTweakables& tweakables = *App::Binder::RuntimeTweakables;
    m_flashTimer = OverrideDuration > 0.0f ? OverrideDuration : tweakables.MuzzleFxFlashDuration;
    m_glowTimer = OverrideDuration > 0.0f ? OverrideDuration : tweakables.MuzzleFxGlowDuration;
    // Off and on again restarts whatever plays on waking.
    Owner().SetActive(false);
    SetActive(Flash, true);
    SetActive(Glow, true);
    Owner().SetActive(true);
}

void MuzzleFx::Stop()
{
    m_flashTimer = m_glowTimer = 0.0f;
    Owner().SetActive(false);
}

void MuzzleFx::Hold()
{
    // With both timers at zero Update returns early, and so does not switch the object off.
    m_flashTimer = m_glowTimer = 0.0f;
    SetActive(Flash, false);
    SetActive(Glow, false);
    Owner().SetActive(true);
}

void MuzzleFx::Update()
{
    if (m_flashTimer <= 0.0f && m_glowTimer <= 0.0f)
        return;
    m_flashTimer -= Engine::Time::Delta();
    m_glowTimer -= Engine::Time::Delta();
    // With 0.05 s of flash and 0.1 s of glow, the flash goes first and the object stays on for the
    // glow.
    SetActive(Flash, m_flashTimer > 0.0f);
    SetActive(Glow, m_glowTimer > 0.0f);
    if (m_flashTimer <= 0.0f && m_glowTimer <= 0.0f)
        Stop();
}

} // namespace View
