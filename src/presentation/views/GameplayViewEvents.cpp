/*
 * Turns the simulation's bus events into what the player sees: views are spawned and dropped,
 * effects played, the camera shaken and the HUD told to refresh. ForEachSubscription pairs events
 * with handlers, and enabling and disabling the view both walk that one table. Spawn handlers
 * create the views that later handlers look up by simulation object; a lookup may give null, so
 * its result is tested before use. HUD calls go through TellUi, which does nothing when no UI was
 * set. Handlers that read m_room need a room to be active.
 */
#include "presentation/views/GameplayView.h"

#include "content/ConfigUi.h"
#include "content/combat/ConfigSkills.h"
#include "core/settings/ConfigApp.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/locomotion/PlayerCharacterControllerView.h"
#include "gameplay/room/ActiveGameplay.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/views/FixedStepMotion.h"
#include "ui/layer/Binder.h"

// How the gameplay view answers each event of the simulation.
namespace View
{

using GameLogic::PowerupType;
using GameLogic::SkillType;

namespace
{

// Heights at which effects clear the floor.
constexpr float WarpLift = 0.05f;
constexpr float MarkLift = 0.1f;

void PlayWarp(const Vector3& position)
{
    Binder::EffectSystem->PlayEffectStatic(position + Axis::Up * WarpLift, EffectType::Warp);
}

CameraShakePreset GetHitShake(const GameLogic::Character& victim, const GameLogic::DamageContext& context)
{
    // The skill tests come before the hero test, so a dash attack or a sawblade shakes the camera
    // whoever is struck. Below it, they would no longer count for hits on enemies.
    if (context.Skill == SkillType::DashAttack)
        return CameraShakePreset::OnHitByDashAttack;
    if (context.Skill == SkillType::Sawblade)
        return CameraShakePreset::SkillSawblade;
    // From here on only hits on the main hero shake the camera. A projectile in the context makes
    // the hit ranged, and none makes it melee.
    if (!victim.IsMainHero)
        return CameraShakePreset::None;
    return context.Projectile ? CameraShakePreset::OnHitByRanged : CameraShakePreset::OnHitByMelee;
}

} // namespace

// The single list of event and handler pairs. OnEnable adds and OnDisable removes through it, so a
// new event needs one line here and cannot be added without also being removed. The bus is
// dereferenced untested, so it must exist when this is called. As a template defined in this file,
// it has to be called from here too.
void GameplayView::ForEachSubscription(auto&& visit)
{
    GameLogic::EventBus& bus = *GameLogic::Binder::EventBus;
    visit(bus.OnAreaEffectSpawned, &GameplayView::OnAreaEffectSpawned);
    visit(bus.OnAreaEffectPreDestroy, &GameplayView::OnAreaEffectPreDestroy);
    visit(bus.OnCharacterAttackStep, &GameplayView::OnCharacterAttackStep);
    visit(bus.OnCharacterSpawned, &GameplayView::OnCharacterSpawned);
    visit(bus.OnCharacterDealtDamage, &GameplayView::OnCharacterDealtDamage);
    visit(bus.OnCharacterPreDestroy, &GameplayView::OnCharacterPreDestroy);
    visit(bus.OnCharacterSpawningStarted, &GameplayView::OnCharacterSpawningStarted);
    visit(bus.OnCollectibleActivated, &GameplayView::OnCollectibleActivated);
    visit(bus.OnCollectibleSpawned, &GameplayView::OnCollectibleSpawned);
    visit(bus.OnCollectiblePreDestroy, &GameplayView::OnCollectiblePreDestroy);
    visit(bus.OnExplosionTriggered, &GameplayView::OnExplosionTriggered);
    visit(bus.OnHpGained, &GameplayView::OnHpGained);
    visit(bus.OnItemEquipped, &GameplayView::OnItemEquipped);
    visit(bus.OnMainHeroSwitch, &GameplayView::OnMainHeroSwitch);
    visit(bus.OnMainHeroTargetSwitch, &GameplayView::OnMainHeroTargetSwitch);
    visit(bus.OnProjectileSpawned, &GameplayView::OnProjectileSpawned);
    visit(bus.OnProjectileCollided, &GameplayView::OnProjectileCollided);
    visit(bus.OnProjectilePreDestroy, &GameplayView::OnProjectilePreDestroy);
    visit(bus.OnSkillExecutionStep, &GameplayView::OnSkillExecutionStep);
    visit(bus.OnPowerupActivated, &GameplayView::OnPowerupActivated);
}

void GameplayView::OnEnable()
{
    ForEachSubscription([this](auto& event, auto handler) { event.Add(this, handler); });
}

void GameplayView::OnDisable()
{
    // When the game shuts down, the bus may have gone first.
    if (GameLogic::Binder::EventBus)
        ForEachSubscription([this](auto& event, auto handler) { event.Remove(this, handler); });
}

void GameplayView::OnCharacterSpawningStarted(const GameLogic::DelayedSpawn& spawn)
{
    // The marker lasts exactly as long as the spawn is delayed, so it ends when the character is
    // due.
    Binder::EffectSystem->PlayEffectStatic(spawn.Pos + Axis::Up * MarkLift, EffectType::Spawner,
                                           {.ManualDuration = spawn.SpawnDuration});
}

// Characters present from the start appear at full size, while later arrivals are animated. The
// view has to be spawned first, because the camera and the edge marker are both handed it.
// Everything after the team test is for enemies only.
void GameplayView::OnCharacterSpawned(Character& character, bool isInitialSpawn)
{
    CharacterView& view = SpawnView(character, !isInitialSpawn);
    if (character.IsMainHero)
    {
        GameplayCamera->SetFollowTarget(&view);
        TellUi(&IGameplayUi::ReconstructSkillButtons);
    }
    if (!character.IsInEnemyTeam())
        return;
    if (Config::ConfigUi::OobMarkersVisibleForEnemies)
        TellUi(&IGameplayUi::ReserveCharacterMarker, view);
    // The hero may turn on the newcomer at once.
    if (const CharacterView* hero = GetCharacterView(m_room->MainHero); hero && hero->HeroController())
        hero->HeroController()->TickTargeting(0.0f, true);
}

void GameplayView::OnCharacterPreDestroy(Character& character)
{
    if (CharacterView* view = GetCharacterView(&character))
        DestroyView(*view);
}

void GameplayView::OnCharacterAttackStep(Character& character, GameLogic::AttackPhase phase)
{
    if (CharacterView* view = GetCharacterView(&character))
        view->OnAttackStep(phase);
    // Only the main hero's shots shake the camera, at the moment of firing, with the strength set
    // by the weapon in hand. EquippedWeapon is read untested, so a hero reaching this phase must
    // hold one.
    if (phase == GameLogic::AttackPhase::ShotExecute && character.IsMainHero)
        GameplayCamera->Shake(character.EquippedWeapon->CameraShakeOnAttack);
}

void GameplayView::OnSkillExecutionStep(Character& character, SkillType skill, GameLogic::SkillStep step)
{
    if (CharacterView* view = GetCharacterView(&character))
        view->OnSkillExecutionStep(skill, step);
    // The camera shakes halfway through a dash, and only for the main hero while DashPlus1 is
    // active. Other skills and steps go to the character's view alone.
    const bool isDashBlast = skill == SkillType::Dash && step == GameLogic::SkillStep::Midpoint;
    if (isDashBlast && character.IsMainHero && m_room->IsPowerupActive(PowerupType::DashPlus1))
        GameplayCamera->Shake(CameraShakePreset::SkillDash);
}

void GameplayView::OnCharacterDealtDamage(Character& victim, std::int64_t amount,
                                          const GameLogic::DamageContext& context)
{
    CharacterView* view = GetCharacterView(&victim);
    if (!view)
        return;
    // A hit for zero that was not dodged shows no number, but a dodge is announced whatever the
    // amount.
    if (amount > 0 || context.Dodged)
        ShowDamageNumber(*view, amount, context);
    TellUi(&IGameplayUi::RefreshHp, victim, false);
    view->StartDamageFlash();
    view->TriggerDamageBounce();
    GameplayCamera->Shake(GetHitShake(victim, context));
    if (victim.IsMainHero)
        TellUi(&IGameplayUi::PlayDamageFlash);
    // The vanish effect is static and placed at the view's present position, so it does not depend
    // on the view staying alive after the death.
    if (victim.IsDead())
        Binder::EffectSystem->PlayEffectStatic(view->GetTransform().Position(), EffectType::Vanish);
}

void GameplayView::ShowDamageNumber(const CharacterView& view, std::int64_t amount,
                                    const GameLogic::DamageContext& context) const
{
    constexpr float ReferenceLift = 150.0f;
    // A critical hit gets larger, slower, longer-lasting text that bounces; a plain one gets
    // short, fast red text. ScreenPosition and Text are filled in below for both.
    CombatTextRequest text =
        context.Critted ? CombatTextRequest{.FontSize = 64,
                                            .Color = Color::FromBytes(255, 235, 4),
                                            .Duration = 1.0f,
                                            .Speed = 200.0f,
                                            .Bounces = true}
                        : CombatTextRequest{.FontSize = 60, .Color = Colors::Red, .Duration = 0.5f, .Speed = 500.0f};
    text.Text = context.Dodged ? "Dodge" : std::to_string(amount);
    // A dodge overrides the colour chosen above, while size, duration and speed stay as the
    // critical flag set them.
    if (context.Dodged)
        text.Color = Colors::Gray;
    text.ScreenPosition = GameplayCamera->Camera->WorldToScreenPoint(view.GetTransform().Position());
    // The lift is given for the reference screen height and scaled to the real one, so it covers
    // the same share of any screen. At half the reference height, 150 becomes 75 pixels.
    text.ScreenPosition.y +=
        ReferenceLift * static_cast<float>(Engine::Screen::Height()) / Config::ConfigApp::ReferenceScreenSize.y;
    TellUi(&IGameplayUi::ShowCombatText, text);
}

void GameplayView::OnHpGained(Character& character)
{
    // The HP bar is refreshed even if the character has no view; only the effect needs one to
    // follow.
    TellUi(&IGameplayUi::RefreshHp, character, false);
    if (const CharacterView* view = GetCharacterView(&character))
        Binder::EffectSystem->PlayEffectFollow(view->GetTransform(), EffectType::HpGain,
                                               {.FollowLift = character.GetCenterPoint().y});
}

void GameplayView::OnItemEquipped(Character& character, const GameLogic::ItemTemplate&)
{
    // The attack range is refreshed on the view, since the new item may change it, and the HUD's
    // ammo is redrawn as full.
    if (CharacterView* view = GetCharacterView(&character))
        view->RefreshAttackRange();
    TellUi(&IGameplayUi::RefreshAmmo, character);
}

void GameplayView::OnMainHeroSwitch(Character& oldHero)
{
    PlayWarp(oldHero.Position());
}

void GameplayView::OnMainHeroTargetSwitch(Character* oldTarget, Character* newTarget)
{
    // Both the old and the new target are refreshed, since gaining or losing the hero's aim can
    // change what the HUD shows for either. Each may be null, when the hero had no target or has
    // none now.
    for (Character* target : {oldTarget, newTarget})
    {
        if (target)
            TellUi(&IGameplayUi::RefreshVisibility, *target);
    }
}

void GameplayView::OnPowerupActivated(PowerupType type)
{
    CharacterView* hero = GetCharacterView(m_room->MainHero);
    if (!hero)
        return;
    PlayWarp(hero->GetTransform().Position());
    // Only powerups that alter something on display need more than the warp. The health boost
    // passes true for instant, unlike damage and healing, which pass false.
    if (type == PowerupType::Barrage1 || type == PowerupType::Sawblade1)
        TellUi(&IGameplayUi::ReconstructSkillButtons);
    else if (type == PowerupType::HealthBoost)
        TellUi(&IGameplayUi::RefreshHp, *m_room->MainHero, true);
    else if (type == PowerupType::WeaponBarrel)
        hero->RefreshAttackRange();
}

void GameplayView::OnExplosionTriggered(const Vector3& position)
{
    PlayWarp(position);
}

void GameplayView::OnProjectileSpawned(GameLogic::Projectile& projectile)
{
    SpawnView(projectile);
    if (projectile.Template->VisualizeAoe)
        TelegraphLanding(projectile);
}

void GameplayView::TelegraphLanding(const GameLogic::Projectile& projectile) const
{
    // A shot without an owner counts as hostile and gets the red ring.
    const bool isFriendly = projectile.Owner && projectile.Owner->IsInHeroTeam();
    const EffectType ring = isFriendly ? EffectType::TelegraphRingBlue : EffectType::TelegraphRingRed;
    // The ring outlasts the flight by a tenth of a second: with 1.4 seconds left to fly, it shows
    // for 1.5.
    const float duration = projectile.LifetimeTimer.GetTimeRemaining() + 0.1f;
    const float radius = projectile.AreaDamageRadius;

    const bool homes =
        projectile.Trajectory == GameLogic::ShotType::Arc && projectile.Template->MagnetismStrength > 0.0f;
    // The ring follows the target only for an arcing shot with magnetism whose target has a view.
    // In every other case it lies still at the ground point the shot is aimed at.
    if (const CharacterView* target = homes ? GetCharacterView(projectile.TargetCharacter) : nullptr)
        Binder::EffectSystem->PlayEffectFollow(
            target->GetTransform(), ring,
            {.ManualDuration = duration, .StartSizeMultiplier = radius, .FollowLift = MarkLift});
    else
        Binder::EffectSystem->PlayEffectStatic(projectile.GetGroundTargetPt() + Axis::Up * MarkLift, ring,
                                               {.ManualDuration = duration, .StartSizeMultiplier = radius});
}

void GameplayView::OnProjectileCollided(GameLogic::Projectile& projectile, const Vector3& position)
{
    if (ProjectileView* view = GetProjectileView(&projectile))
        view->OnCollision(position, *GameplayCamera);
}

void GameplayView::OnProjectilePreDestroy(GameLogic::Projectile& projectile)
{
    if (ProjectileView* view = GetProjectileView(&projectile))
        DestroyView(*view);
}

void GameplayView::OnCollectibleSpawned(GameLogic::Collectible& collectible)
{
    CollectibleView& view = SpawnView(collectible);
    // Whichever way the room is turned, pick-ups show the screen the same side.
    FixedStepMotion::Face(view.GetTransform(), GameplayCamera->RotateDirToMatchCameraRandomRotation(Axis::Forward));
    if (Config::ConfigUi::OobMarkersVisibleForPowerups && collectible.Type == GameLogic::CollectibleType::Powerup)
        TellUi(&IGameplayUi::ReserveCollectibleMarker, view);
}

void GameplayView::OnCollectibleActivated(GameLogic::Collectible& collectible, Character& activator)
{
    if (CollectibleView* view = GetCollectibleView(&collectible))
        view->OnActivate(activator);
}

void GameplayView::OnCollectiblePreDestroy(GameLogic::Collectible& collectible)
{
    CollectibleView* view = GetCollectibleView(&collectible);
    if (!view)
        return;
    // A collectible that goes unused loses its view at once. An activated one is only detached, so
    // the view can finish its pickup animation without the simulation object; its edge marker is
    // released here because DestroyView is not called.
    if (!collectible.IsActivated)
        return DestroyView(*view);
    TellUi(&IGameplayUi::ReleaseCollectibleMarker, *view);
    view->Detach();
}

void GameplayView::OnAreaEffectSpawned(GameLogic::AreaEffect& areaEffect)
{
    const AreaEffectView& view = SpawnView(areaEffect);
    const GameLogic::SkillTemplate& sawblade = Config::ConfigSkills::GetSkillTemplate(SkillType::Sawblade);
    // The ring is a debugging aid, drawn at the sawblade's configured radius when its template
    // asks for it.
    if (areaEffect.Type == GameLogic::AreaEffectType::Sawblade && sawblade.DebugVisualizationEnabled)
        Binder::EffectSystem->PlayEffectFollow(view.GetTransform(), EffectType::TelegraphRingBlue,
                                               {.StartSizeMultiplier = sawblade.Radius});
}

void GameplayView::OnAreaEffectPreDestroy(GameLogic::AreaEffect& areaEffect)
{
    if (AreaEffectView* view = GetAreaEffectView(&areaEffect))
    {
        // The view is not destroyed here: it starts scaling out and is then cut loose from the
        // simulation object, which is about to go.
        view->ScaleOut(true, true);
        view->Detach();
    }
}

} // namespace View
