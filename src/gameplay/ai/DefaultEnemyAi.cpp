/*
 * Runs an enemy's behaviour as a state machine. After summoning sickness it idles until it finds a
 * target, then goes round from aggro to attack or skill, reload and wait, falling back to idle
 * when the target is gone. States act on the shared character and select the movement mode, and
 * movement is ticked after the machine so that it follows the latest choice.
 */
#include "gameplay/ai/DefaultEnemyAi.h"

#include "content/ConfigGameplay.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

using namespace Config::ConfigGameplay;

DefaultEnemyAi::DefaultEnemyAi(GameLogic::Character& character)
    : AbstractCharacterAi(character),
      Movement(*this),
      m_machine(*this, {&m_summoningSickness, &m_idle, &m_aggroed, &m_attack, &m_skill, &m_reload, &m_wait})
{
    // The machine starts with no current state, so this first change is what sets it going.
    m_machine.ChangeState(State::SummoningSickness);
}

bool DefaultEnemyAi::CanStartAttacking() const
{
    return m_machine.CurrentState() == State::Aggroed && Movement.CanStartAttacking();
}

void DefaultEnemyAi::TickLogic(float dt)
{
    m_machine.TickLogic(dt);
    Movement.TickLogic(dt);
}

// True until the first wait has begun, and never when the template's factor is zero or less.
bool DefaultEnemyAi::Behaviour::OwesInitialWait() const
{
    return !Mind().InitialWaitBeforeAttackCompleted &&
           Character().Template->AiTemplate->InitialAttackWaitTimePct > 0.0f;
}

void DefaultEnemyAi::SummoningSicknessState::TickLogic(float)
{
    if (Character().SummonSicknessTimer.IsAtZero())
        ChangeState(State::Idle);
}

void DefaultEnemyAi::IdleState::OnEnter()
{
    Mind().Movement.SetActiveMovement(EnemyMovement::State::Wander);
    Character().SetTargetCharacter(nullptr);
}

void DefaultEnemyAi::IdleState::TickLogic(float)
{
    if (GameLogic::Character* target = FindTarget())
    {
        Character().SetTargetCharacter(target);
        ChangeState(State::Aggroed);
    }
}

Character* DefaultEnemyAi::IdleState::FindTarget() const
{
    // Sources are tried in order: the global search if enabled, the aggro range, a search without
    // that range once damaged, and last a target borrowed from a teammate.
    GameLogic::Character* target = EnemyGlobalAggroEnabled ? Character().GetClosestEnemy(-1.0f, false) : nullptr;
    if (!target)
        target = Character().GetClosestEnemy(EnemyAggroRange, true);
    if (!target && Character().HasReceivedDamage)
        target = Character().GetClosestEnemy(-1.0f, false);
    return target ? target : BorrowTarget();
}

Character* DefaultEnemyAi::IdleState::BorrowTarget() const
{
    GameLogic::Character* target = nullptr;
    // The first target met is kept; teammates without one are passed over.
    ActiveGameplay().ForEachCharacterWithinRadius(Character().Position(), EnemyAggroSpreadRange, Character().Team,
                                                  [&](const GameLogic::Character& mate)
                                                  { target = target ? target : mate.TargetCharacter; });
    return target;
}

void DefaultEnemyAi::AggroedState::OnEnter()
{
    Mind().Movement.SetActiveMovement(EnemyMovement::State::Pattern);
}

void DefaultEnemyAi::AggroedState::TickLogic(float)
{
    if (!Character().TargetCharacter)
        return ChangeState(State::Idle);
    // Each change returns at once, because it takes effect inside the call and the later checks
    // belong to a state already left.
    if (OwesInitialWait())
        return ChangeState(State::WaitBetweenAttacks);
    if (!Character().CanStartAttacking(false, false))
        return;
    if (!Character().HasSkill(SkillType::DashAttack))
        return ChangeState(State::Attack);
    // The type must be set before the change, since SkillState::OnEnter reads it immediately.
    Mind().m_skill.SkillType = SkillType::DashAttack;
    ChangeState(State::SkillState);
}

void DefaultEnemyAi::AttackState::OnEnter()
{
    if (Character().EquippedWeapon->IsMeleeWeapon())
        Controller().Stop();
    Character().StartAttacking();
}

void DefaultEnemyAi::AttackState::TickLogic(float)
{
    if (!Character().IsAttacking())
        ChangeState(State::Reload);
}

void DefaultEnemyAi::SkillState::OnEnter()
{
    Mind().Movement.SetActiveMovement(EnemyMovement::State::None);
    Character().TryStartSkill(SkillType);
}

void DefaultEnemyAi::SkillState::OnExit()
{
    // Undoes the None set on entry, so that the enemy moves again while it reloads and waits.
    Mind().Movement.SetActiveMovement(EnemyMovement::State::Pattern);
}

void DefaultEnemyAi::SkillState::TickLogic(float)
{
    if (!Character().IsExecutingSkill())
        ChangeState(State::Reload);
}

void DefaultEnemyAi::ReloadState::OnEnter()
{
    Character().StartReloading();
}

void DefaultEnemyAi::ReloadState::TickLogic(float)
{
    if (!Character().IsReloading())
        ChangeState(State::WaitBetweenAttacks);
}

void DefaultEnemyAi::WaitBetweenAttacksState::OnEnter()
{
    m_timer = Character().Template->WaitBetweenAttacks.GetRandom(Character().Random());
    if (OwesInitialWait())
    {
        // A drawn wait of 2 with a factor of 0.5 becomes 1. Setting the flag afterwards limits
        // this to the first wait and keeps AggroedState from sending the enemy straight back here.
        m_timer *= Character().Template->AiTemplate->InitialAttackWaitTimePct;
        Mind().InitialWaitBeforeAttackCompleted = true;
    }
}

void DefaultEnemyAi::WaitBetweenAttacksState::TickLogic(float dt)
{
    // The target is checked only now, as it may have been lost during the wait.
    if ((m_timer -= dt) <= 0.0f)
        ChangeState(Character().TargetCharacter ? State::Aggroed : State::Idle);
}

} // namespace GameLogic
