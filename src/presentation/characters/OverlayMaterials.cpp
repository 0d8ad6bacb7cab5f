/*
 * Swaps the materials of a character's renderers for copies under a flash shader, and back again.
 * Initialize builds the copies; callers and the damage flash routine then only store colours in
 * m_properties, and the frame's Refresh decides whether the copies are on and writes the colours
 * into them. A running damage flash thus counts as a request for the copies, beside the caller's
 * own.
 */
#include "presentation/characters/OverlayMaterials.h"

#include "core/layers/Binder.h"
#include "core/layers/EngineUtils.h"
#include "core/settings/Layers.h"
#include "core/settings/RuntimeTweakables.h"
#include "core/time/Timer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Material.h"

namespace View
{

namespace
{

constexpr float FlashFadeSeconds = 0.04f;

// A null stays a null, so that each copy keeps its original's place in the renderer's list. The
// shader is set on a copy because other renderers may share the original.
std::shared_ptr<Engine::Material> MakeFlashCopy(const std::shared_ptr<Engine::Material>& original)
{
    if (!original)
        return nullptr;
    auto copy = original->Copy();
    copy->SetName(original->Name() + "-INSTANCE");
    copy->SetShader(Engine::Shader::Load("CUSTOM/Flash"));
    return copy;
}

} // namespace

void OverlayMaterials::Initialize(std::span<Engine::Renderer* const> renderers, const Color& flashColor)
{
    m_flashColor = flashColor;
    m_flashMaterials.clear();
    for (Engine::Renderer* renderer : renderers)
    {
        if (renderer->Owner().Layer() == App::Layers::Get().TransparentFx)
            continue;
        FlashMaterial& flash = m_flashMaterials.emplace_back(renderer);
        std::ranges::transform(renderer->SharedMaterials(), std::back_inserter(flash.FlashMaterials), MakeFlashCopy);
    }
}

void OverlayMaterials::StartDamageFlash()
{
    StopRoutine(m_damageFlashRoutine);
    m_damageFlashRoutine = StartRoutine(DamageFlashRoutine());
}

Routine OverlayMaterials::DamageFlashRoutine()
{
    // The outer rim colour defaults to the inner one, so both take the flash colour.
    SetFlashColorProperties({m_flashColor});
    for (App::Timer hold(App::Binder::RuntimeTweakables->DamageFlashDuration); hold.HasTimeLeft();)
    {
        hold.Tick(Engine::Time::Delta());
        co_yield NextFrame{};
    }
    for (App::Timer fade(FlashFadeSeconds); fade.HasTimeLeft();)
    {
        // Only the rim colours fade: 0.01 s into the 0.04 s, progress is 0.25 and three quarters
        // of the flash colour is left.
        SetFlashColorProperties({m_flashColor * (1.0f - fade.GetProgressNormalized01())});
        fade.Tick(Engine::Time::Delta());
        co_yield NextFrame{};
    }
}

void OverlayMaterials::OnDisable()
{
    App::EngineUtils::StopRoutine(*this, m_damageFlashRoutine);
}

void OverlayMaterials::SetFlashColorProperties(const ColorProperties& properties)
{
    if (!m_defaultProperties)
        m_defaultProperties = properties;
    m_properties = properties;
}

void OverlayMaterials::ResetDefaultFlashColorProperties()
{
    // Before any properties were given there is no default, and the current ones stay.
    m_properties = m_defaultProperties.value_or(m_properties);
    WriteProperties();
}

void OverlayMaterials::Refresh(bool isEnabled)
{
    // The swap comes first, since WriteProperties does nothing while the copies are off.
    SetFlashMaterialsEnabled(isEnabled || IsDamageFlashRunning());
    WriteProperties();
}

void OverlayMaterials::SetFlashMaterialsEnabled(bool enabled)
{
    // A repeated enable must stop here, or the copies would be saved as the materials to go back
    // to.
    if (std::exchange(m_flashMaterialsEnabled, enabled) == enabled)
        return;
    for (FlashMaterial& flash : m_flashMaterials)
    {
        if (enabled)
            flash.MaterialsBeforeFlash = flash.Renderer->SharedMaterials();
        flash.Renderer->SetSharedMaterials(enabled ? flash.FlashMaterials : flash.MaterialsBeforeFlash);
    }
}

void OverlayMaterials::WriteProperties()
{
    // Every character asks every frame, and nearly all of them are not flashing.
    if (!m_flashMaterialsEnabled)
        return;
    for (const FlashMaterial& flash : m_flashMaterials)
    {
        for (const auto& material : flash.FlashMaterials)
        {
            if (!material)
                continue;
            material->SetColor("_RimlightInnerColor", m_properties.RimlightInnerColor);
            material->SetColor("_RimlightOuterColor", m_properties.RimlightOuterColor);
            material->SetColor("_TintColor", m_properties.TintColor);
            material->SetFloat("_AmbientPower", m_properties.AmbientPower);
        }
    }
}

} // namespace View
