/*
 * Steers the hero each frame in a fixed order: move, turn, pick a target, then perhaps start an
 * attack. The attack comes last so that it is judged by this frame's facing and target. Initialize
 * must attach a controller before anything moves; after Cleanup, Update and TickTargeting do
 * nothing. A cooldown, set by targeting and cleared by the skill callback, keeps him from changing
 * targets too often.
 */
#include "gameplay/locomotion/PlayerCharacterControllerView.h"

#include "content/ConfigGameplay.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/room/ActiveGameplay.h"

namespace View
{
namespace
{

using namespace Config::ConfigGameplay;
using GameLogic::Character;

constexpr float TargetSwitchCooldown = 0.5f;

} // namespace

void PlayerCharacterControllerView::Initialize(Character& targetCharacter)
{
    Controller = targetCharacter.Controller.get();
    // Set before the Update below, so that its Move already applies the fall.
    Controller->VelocityY = -9999.0f;
    m_targetSwitchCooldownTimer = 0.0f;
    SetEnabled(true);
    Update();
}

void PlayerCharacterControllerView::Cleanup()
{
    Controller = nullptr;
    SetEnabled(false);
}

void PlayerCharacterControllerView::Update()
{
    if (!Controller || GameLogic::Binder::GameplaySystem->IsPaused || Controller->Character->IsMovedExternally())
        return;

    const float dt = Engine::Time::Delta();
    Controller->Move(OwnVelocity(dt), dt);
    Controller->TurnToward(ChooseFacing(), dt);
    TickTargeting(dt, false);

    Character& hero = *Controller->Character;
    if (!hero.IsAttacking() && hero.WantsToAttack() && hero.CanStartAttacking(false, false))
        hero.StartAttacking();
}

Vector3 PlayerCharacterControllerView::OwnVelocity(float dt) const
{
    const Character& hero = *Controller->Character;
    if (const Vector3 input = hero.GetMoveVector(); !IsZero(input))
        return input * hero.GetMovementSpeed();
    const Vector3 coasting =
        GameLogic::PhysicsUtil::ApplyDrag(App::ToXzVector3(Controller->VelocityXz), HeroDecelerationRate, dt);
    // Compares squares: coasting slower than 1 unit a second ends in a full stop rather than a
    // long creep.
    return SqrLength(coasting) < 1.0f ? Vector3() : coasting;
}

Vector3 PlayerCharacterControllerView::ChooseFacing() const
{
    const Character& hero = *Controller->Character;
    if (hero.ActiveGameplay->GameplayState == GameLogic::GameplayState::UNSPECIFIED)
        return {};
    if (hero.IsAttacking())
        return hero.GetDesiredForwardWhileAttacking();
    if (hero.HasValidTargetCharacterForAttack(false) && (HeroPreEmptivelyTurnTowardsTarget || hero.WantsToAttack()))
        return hero.GetDirectionToTargetCharacter();
    return hero.GetMoveVector();
}

void PlayerCharacterControllerView::TickTargeting(float dt, bool overrideCooldown)
{
    if (!Controller)
        return;
    if (m_targetSwitchCooldownTimer > 0.0f)
        m_targetSwitchCooldownTimer -= dt;

    Character& hero = *Controller->Character;
    // Between shots he may change targets, but not in the other phases of an attack. Having no
    // target lifts both this limit and the cooldown.
    const bool isCommitted = hero.IsAttacking() && hero.CurrentAttackPhase != GameLogic::AttackPhase::ShotCooldown;
    if (hero.TargetCharacter && (isCommitted || (m_targetSwitchCooldownTimer > 0.0f && !overrideCooldown)))
        return;

    if (Character* target = FindTarget())
    {
        hero.SetTargetCharacter(target);
        m_targetSwitchCooldownTimer = TargetSwitchCooldown;
    }
}

Character* PlayerCharacterControllerView::FindTarget() const
{
    const Character& hero = *Controller->Character;
    const float range = hero.GetAttackRange(false);
    Character* target = hero.GetClosestEnemyWithHighestThreat(range, false);
    // A boss or elite he can't see doesn't hold his aim: the search runs again with its last
    // argument true, and that result replaces the first even when it is null, which leads to the
    // closest enemy below.
    if (target && target->IsBossOrElite() && !hero.LineOfSight(target))
        target = hero.GetClosestEnemyWithHighestThreat(range, true);
    return target ? target : hero.GetClosestEnemy(-1.0f, false);
}

void PlayerCharacterControllerView::OnSkillExecutionStep(GameLogic::SkillType, GameLogic::SkillStep step)
{
    // Lets the next TickTargeting choose anew at once, unless he is committed to an attack.
    if (step == GameLogic::SkillStep::End)
        m_targetSwitchCooldownTimer = 0.0f;
}

} // namespace View
