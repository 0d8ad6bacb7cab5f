/*
 * Trails a gameplay character with its model and turns that character's events into flashes,
 * bounces, cones and effects. OnInstantiate has to run first, because the overlay materials, the
 * model's template and the scale task are taken as given. Attach then binds a character, Update
 * works only while one is bound, and CleanUpForReuse unbinds it and clears what would show on the
 * next one. The damage bounce scales AvatarRoot, while Scale acts on the view's own transform, so
 * the two do not overwrite each other's values.
 */
#include "presentation/characters/CharacterView.h"

#include "content/ConfigGameplay.h"
#include "content/combat/ConfigProjectiles.h"
#include "content/combat/ConfigSkills.h"
#include "core/extensions/VectorExtensions.h"
#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/render/renderers/Renderer.h"
#include "gameplay/characters/Character.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/locomotion/PlayerCharacterControllerView.h"
#include "presentation/animators/AbstractCharacterAnimator.h"
#include "presentation/characters/GroundIndicators.h"
#include "presentation/characters/OverlayMaterials.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/effects/MuzzleFx.h"
#include "ui/layer/Binder.h"

namespace View
{

using GameLogic::AttackPhase;
using GameLogic::ProjectileType;
using GameLogic::SkillStep;
using GameLogic::SkillType;
namespace Gameplay = Config::ConfigGameplay;

void CharacterView::Attach(GameLogic::Character& character)
{
    m_character = &character;
    if (m_animator)
        m_animator->Reset();
    if (character.IsMainHero)
    {
        // A reused view may have its controller already, so it is fetched before one is added.
        m_heroController = &Owner().GetOrAddComponent<PlayerCharacterControllerView>();
        m_heroController->Initialize(character);
    }
    if (m_groundIndicators)
    {
        m_groundIndicators->SetAimConeVisibility(false);
        m_groundIndicators->SetSkillConeVisibility(false);
    }
    // This and Follow read m_character, so it must be set by now.
    RefreshAttackRange();
    // A whole second at a speed of 10 or more covers the full way, so the view does not slide in
    // from where it was last used.
    Follow(1.0f);
}

void CharacterView::CleanUpForReuse()
{
    // Nothing below reads the character, so it can go first.
    m_character = nullptr;
    StopFlashes();
    // The killing blow leaves both of these behind, and the next character must not start with them.
    StopDamageBounce();
    SetTargetingState(TargetingIndicator::State::Hidden);
    if (m_animator)
    {
        m_animator->Cleanup();
        m_animator->SetEnabled(true);
    }
    if (m_heroController)
        m_heroController->Cleanup();
}

void CharacterView::Update()
{
    if (!m_character)
        return;
    const float dt = Engine::Time::Delta();
    Follow(dt);
    RefreshFlash();
    UpdateDamageBounce(dt);
    if (m_character->IsMainHero && m_groundIndicators)
        UpdateGroundIndicators(dt);
}

// Moves by a fraction of the remaining gap: in a frame of 0.02 s the hero's view makes up 0.4 of
// it and an enemy's 0.2, so the hero lags less behind his input.
void CharacterView::Follow(float dt)
{
    Transform& view = GetTransform();
    const Transform& body = m_character->GetTransform();
    const float speed = m_character->IsInEnemyTeam() ? PositionFollowSpeedEnemy : PositionFollowSpeedHero;
    view.SetPosition(Engine::Lerp(view.Position(), body.Position(), speed * dt));
    view.SetRotation(Engine::Slerp(view.Rotation(), body.Rotation(), RotationFollowSpeed * dt));
}

void CharacterView::RefreshFlash()
{
    // The glow needs both the flag and time left on the timer, so the flag alone does not keep it
    // alight. Without the glow, default colours return only when no damage flash is running, so
    // that a flash is not recoloured halfway.
    const bool glows = m_character->IsMainHero && m_character->DamageImmunityFromDashPlus &&
                       m_character->DamageImmunityTimer.HasTimeLeft();
    if (glows)
        m_overlayMaterials->SetFlashColorProperties({.RimlightInnerColor = {0.0f, 1.0f, 1.0f}, .AmbientPower = 0.1f});
    else if (!m_overlayMaterials->IsDamageFlashRunning())
        m_overlayMaterials->ResetDefaultFlashColorProperties();
    m_overlayMaterials->Refresh(glows);
}

void CharacterView::StartDamageFlash()
{
    m_overlayMaterials->StartDamageFlash();
}

void CharacterView::StopFlashes()
{
    std::ranges::for_each(m_muzzleFxs, &MuzzleFx::Stop);
    m_overlayMaterials->SetFlashMaterialsEnabled(false);
}

void CharacterView::TriggerDamageBounce()
{
    // Another hit during a bounce restarts it and does not add to it, since the scale is worked
    // out from the timer's progress alone.
    m_damageBounceTimer.Reset(App::Binder::RuntimeTweakables->DamageBounceDuration);
}

// OnInstantiate also uses this to give a new model its first scale, so it must work with no bounce
// running.
void CharacterView::StopDamageBounce()
{
    m_damageBounceTimer.End();
    if (AvatarRoot)
        AvatarRoot->SetLocalScale(Vector3(m_model->AvatarScale));
}

void CharacterView::UpdateDamageBounce(float dt)
{
    if (!AvatarRoot || !m_damageBounceTimer.HasTimeLeft())
        return;
    const float settled = App::Easing::Apply(m_damageBounceTimer.GetProgressNormalized01(),
                                             App::Binder::RuntimeTweakables->DamageBounceScalingEasing);
    // Goes from DamageBounceScale back to 1, on top of the table's scale. With 2.0 and 1.2, an
    // eased value of 0.5 gives 2.0 * 1.1 = 2.2. An easing that overshoots to 1.5 gives 2.0 * 0.9 =
    // 1.8, which a clamped lerp would cut off at 2.0.
    AvatarRoot->SetLocalScale(
        Vector3(m_model->AvatarScale * Engine::LerpUnclamped(m_model->DamageBounceScale, 1.0f, settled)));
    // Ticking after the scale is set lets the frame that runs out the timer finish on the exact
    // table scale.
    if (m_damageBounceTimer.Tick(dt))
        StopDamageBounce();
}

void CharacterView::UpdateGroundIndicators(float dt)
{
    if (Config::ConfigSkills::ManualTargetingEnabled)
        m_groundIndicators->PointSkillCone(GameLogic::Binder::GameplaySystem->PlayerInputSkillVector);

    // The phase is tested first, so the weapon is read only during a warm-up.
    const bool warmsUp =
        m_character->CurrentAttackPhase == AttackPhase::Warmup && m_character->EquippedWeapon->VisualizeWarmup;
    // Visibility comes before the animation: a cone that has just appeared starts empty, and
    // AnimateAimCone skips a hidden one.
    m_groundIndicators->SetAimConeVisibility(Gameplay::HeroAimingConeEnabled && ShouldShowAimCone());
    m_groundIndicators->AnimateAimCone(m_character->TargetCharacter != nullptr,
                                       warmsUp ? m_character->AttackPhaseTimer.GetProgressNormalized01() : 0.0f, dt);
}

bool CharacterView::ShouldShowAimCone() const
{
    if (Gameplay::HeroAimingConeAlwaysVisible)
        return true;
    const GameLogic::Character& hero = *m_character;
    const bool isAiming = hero.IsAttacking() || (hero.WantsToAttack() && hero.HasValidTargetCharacterForAttack(false));
    // The view's rotation lags behind the character's, so the cone waits until the model itself
    // has turned to the target.
    return isAiming && hero.TargetCharacter && IsVisuallyRotatedTowardsTarget(hero.TargetCharacter->Position());
}

bool CharacterView::IsVisuallyRotatedTowardsTarget(const Vector3& targetPos) const
{
    const Quaternion toTarget = Engine::LookRotation(App::XzVector3DirectionTo(GetTransform().Position(), targetPos));
    // For unit quaternions the dot product is the cosine of half the angle between them, so 0.99
    // allows about 16 degrees. The absolute value is needed because q and -q are the same
    // rotation.
    return std::abs(glm::dot(toTarget, GetTransform().Rotation())) >= 0.99f;
}

void CharacterView::RefreshAttackRange()
{
    // Without a weapon the circle and cone keep their last shape.
    if (!m_groundIndicators || !m_character->EquippedWeapon)
        return;
    const float range = m_character->GetAttackRange(false);
    m_groundIndicators->ResetAimCircle(Gameplay::HeroAimingCircleEnabled, range);
    m_groundIndicators->ResetAimCone(range);
}

void CharacterView::SetTargetingState(TargetingIndicator::State state)
{
    if (m_targetingIndicator)
        m_targetingIndicator->SetState(state);
}

void CharacterView::Scale(float targetScale, float duration, App::Easing::Function easing)
{
    // There is one scale task for all calls, so it is taken out before it is reset. This must also
    // precede the immediate case, or an ease still running would overwrite the size set there.
    m_transformAnimation->StopAll();
    if (duration <= 0.0f)
        return GetTransform().SetLocalScale(Vector3(targetScale));
    m_scaleAnimation->Reset(duration);
    m_scaleAnimation->Scale(Vector3(targetScale), true, easing);
    m_transformAnimation->AddTask(m_scaleAnimation);
}

void CharacterView::SetVisibility(bool visible)
{
    m_isVisible = visible;
    for (Engine::Renderer* renderer : m_renderers)
        renderer->SetEnabled(visible);
    // Done on showing as well as hiding; RefreshFlash decides anew each frame while a character is
    // attached.
    m_overlayMaterials->SetFlashMaterialsEnabled(false);
    if (m_animator)
        m_animator->SetVisibility(visible);
}

bool CharacterView::IsVisibleInCamera() const
{
    return std::ranges::any_of(m_renderers, &Engine::Renderer::IsVisible);
}

void CharacterView::OnAttackStep(AttackPhase phase)
{
    if (m_animator)
        m_animator->OnAttackStep(phase);
    if (phase == AttackPhase::ShotExecute)
        PlayMuzzleFx(m_character->EquippedWeapon->ProjectileType());
}

void CharacterView::PlayMuzzleFx(ProjectileType projectile)
{
    // A model without muzzle flashes shows no override effect either, as it has no muzzle to
    // follow.
    if (projectile == ProjectileType::NONE || m_muzzleFxs.empty())
        return;
    const EffectType replacement = Config::ConfigProjectiles::GetProjectileTemplate(projectile)->OverrideMuzzleFx;
    if (replacement == EffectType::NONE)
    {
        std::ranges::for_each(m_muzzleFxs, &MuzzleFx::Play);
        return;
    }
    // An override plays once, at the first muzzle, even on a model with two.
    MuzzleFx& muzzle = *m_muzzleFxs.front();
    muzzle.Hold();
    Binder::EffectSystem->PlayEffectFollow(muzzle.GetTransform(), replacement, {.SyncForwardDirection = true});
}

void CharacterView::OnSkillExecutionStep(SkillType skill, SkillStep step)
{
    if (m_animator)
        m_animator->OnSkillExecutionStep(skill, step);
    if (m_heroController)
        m_heroController->OnSkillExecutionStep(skill, step);

    // The step is not looked at here, so each reported step of a barrage plays the muzzle effect.
    if (skill == SkillType::Barrage)
        PlayMuzzleFx(Config::ConfigSkills::GetSkillTemplate(skill).ProjectileType);
    else if (skill == SkillType::DashAttack)
        Telegraph(step);
}

void CharacterView::Telegraph(SkillStep step)
{
    const bool swells = m_type == GameLogic::CharacterPrefab::MeleeBot001;
    if (step != SkillStep::Start)
    {
        // A wind-up that is interrupted comes to its end without ever having charged.
        Binder::EffectSystem->StopFollowEffects(GetTransform(), EffectType::TelegraphLineRed);
        // With no duration this cancels an unfinished swelling and returns to normal size at once.
        if (swells)
            Scale(1.0f);
        return;
    }

    const GameLogic::SkillTemplate& lunge = Config::ConfigSkills::GetSkillTemplate(SkillType::DashAttack);
    const float radius = m_character->GetRadius();
    // The line is timed to end 0.05 before the wind-up does: an anticipation of 0.6 gives it 0.55.
    PoolableParticleSystem& line = Binder::EffectSystem->PlayEffectFollow(
        GetTransform(), EffectType::TelegraphLineRed,
        {.ManualDuration = lunge.AnticipationDuration - 0.05f, .SyncForwardDirection = true});
    // Starts the line at the body's front edge, just above the floor. A radius of 0.5 and a
    // distance of 4 give an offset of 0.5 ahead, a width scale of 1 and a length scale of 4.
    line.Settings.FollowOffset = {0.0f, 0.11f, radius};
    line.GetTransform().SetLocalScale({2.0f * radius, 1.0f, lunge.Distance});
    // The cubic ease holds most of the growth back for the end: halfway through, the scale is only
    // 1 + 0.3 * 0.125 = 1.0375.
    if (swells)
        Scale(1.3f, lunge.AnticipationDuration, App::Easing::Function::IN_CUBIC);
}

void CharacterView::OnDeath()
{
    // The character stays attached, so the view goes on following it until CleanUpForReuse.
    StopFlashes();
    if (m_animator)
        m_animator->OnDeath();
}

} // namespace View
