/*
 * Equips a bare model with its animator, indicators, muzzle flashes and shadow, and stores the
 * pointers that the rest of the class works through. OnInstantiate records the type and template
 * first, because every later step reads one or both. Parts are copied from shared originals and
 * parented to the view's own transform, so they move and scale with it. A part that has no
 * original, or that the type does not use, leaves its pointer null or its list empty.
 */
#include "presentation/characters/CharacterView.h"

#include "content/characters/ConfigCharacterPrefabs.h"
#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/assets/Fields.h"
#include "engine/render/renderers/Renderer.h"
#include "presentation/animators/DefaultEnemyStateMachineAnimator.h"
#include "presentation/animators/HeroCharacterAnimator.h"
#include "presentation/animators/MeleeBotLegacyAnimator.h"
#include "presentation/characters/GroundIndicators.h"
#include "presentation/characters/OverlayMaterials.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/effects/MuzzleFx.h"
#include "ui/layer/Binder.h"
#include "ui/layer/IndicatorResources.h"

// What a character view adds to its bare model, once, when it is made.
namespace View
{

using GameLogic::CharacterPrefab;

namespace
{

Color GetFlashColor(const GameLogic::CharacterPrefabTemplate& model)
{
    const App::RuntimeTweakables& tweakables = *App::Binder::RuntimeTweakables;
    // Boss is tested first, so a model marked as both boss and elite flashes in the boss colour.
    if (model.IsBoss)
        return tweakables.DamageFlashColorBoss;
    return model.IsElite ? tweakables.DamageFlashColorElite : tweakables.DamageFlashColor;
}

SceneObject& AddPart(const SceneObject& original, Transform& parent, const Vector3& position, float scale = 1.0f)
{
    SceneObject& part = Engine::Instantiate(original, &parent);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(Vector3(scale));
    return part;
}

} // namespace

REGISTER_COMPONENT(CharacterView);

void CharacterView::Describe(Fields& fields)
{
    fields("AvatarRoot", AvatarRoot);
}

void CharacterView::OnInstantiate(CharacterPrefab model)
{
    m_type = model;
    m_model = Config::ConfigCharacterPrefabs::GetTemplate(model);
    // Sets AvatarRoot to the table's scale, so it needs m_model from the line above.
    StopDamageBounce();

    // Collected before any part is added below; otherwise the flashes and SetVisibility would also
    // act on the shadow, the indicators and the muzzle flashes.
    m_renderers = Owner().GetComponentsInChildren<Engine::Renderer>(Inactive::Include);
    m_overlayMaterials = &Owner().GetOrAddComponent<OverlayMaterials>();
    m_overlayMaterials->Initialize(m_renderers, GetFlashColor(*m_model));

    m_transformAnimation = &Owner().AddComponent<App::TransformAnimation>();
    // Made once and reused by every Scale call, which resets its duration. Unscaled time keeps it
    // at the same pace when game time is slowed.
    m_scaleAnimation = std::make_shared<App::TransformAnimationTask>(
        GetTransform(), 0.3f, 0.0f, App::TransformAnimationTask::DeltaTimeType::UnscaledDeltaTime);

    // The animator is initialized before the other parts exist: at that moment Dropshadow() is
    // null and MuzzleFxs() is empty.
    AddAnimator();
    AddIndicators();
    AddMuzzleFlashes();
    AddDropshadow();
}

void CharacterView::AddAnimator()
{
    switch (m_type)
    {
    case CharacterPrefab::Hero001: m_animator = &Owner().AddComponent<HeroCharacterAnimator>(); break;
    case CharacterPrefab::MeleeBot001:
    case CharacterPrefab::MeleeBot002: m_animator = &Owner().AddComponent<MeleeBotLegacyAnimator>(); break;
    // Takes an animator that the model already carries and adds none. There may be none, hence the
    // check after the switch.
    case CharacterPrefab::MeleeBot00_Instanced: m_animator = Owner().GetComponent<AbstractCharacterAnimator>(); break;
    default: m_animator = &Owner().AddComponent<DefaultEnemyStateMachineAnimator>();
    }
    if (m_animator)
        m_animator->Initialize(*this);
}

void CharacterView::AddIndicators()
{
    const IndicatorResources& stored = *Binder::IndicatorResources;
    if (m_type == CharacterPrefab::Hero001)
        m_groundIndicators =
            &AddPart(stored.GroundIndicators(), GetTransform(), Axis::Up * 0.1f).RequireComponent<GroundIndicators>();
    // The shadow lies at 0.01, this ring at 0.02 and the hero's indicators at 0.1. Flat parts at
    // the same height could flicker through one another.
    m_targetingIndicator =
        &AddPart(stored.TargetingIndicator(), GetTransform(), Axis::Up * 0.02f, m_model->IndicatorScale)
             .RequireComponent<TargetingIndicator>();
    SetTargetingState(TargetingIndicator::State::Hidden);
}

void CharacterView::AddMuzzleFlashes()
{
    const MuzzleFx* stored = Binder::EffectSystem->GetMuzzleFx(m_model->MuzzleFx);
    if (!stored)
        return;
    const auto addAt = [&](const Vector3& muzzle)
    {
        MuzzleFx& flash = Engine::Instantiate(*stored, &GetTransform());
        flash.GetTransform().SetLocalPosition(muzzle);
        flash.Stop();
        m_muzzleFxs.push_back(&flash);
    };
    // The primary muzzle must go in first, since PlayMuzzleFx hangs an override effect on the
    // front of the list.
    addAt(m_model->ProjectileSpawnpoint);
    // A zero secondary point means that the model has one muzzle.
    if (!IsZero(m_model->ProjectileSpawnpointSecondary))
        addAt(m_model->ProjectileSpawnpointSecondary);
}

void CharacterView::AddDropshadow()
{
    if (const SceneObject* stored = Binder::EffectSystem->Dropshadow())
        m_dropshadow = &AddPart(*stored, GetTransform(), Axis::Up * 0.01f, m_model->DropshadowScale).GetTransform();
}

} // namespace View
