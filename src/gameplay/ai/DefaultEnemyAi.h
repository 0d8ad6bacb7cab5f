/*
 * Declares the mind that Character builds afresh for each spawn other than the main hero's and
 * then ticks. Decisions run in a state machine with one state object for each State value, while
 * Movement steers through a second machine of its own. The states get at shared data through
 * Mind(). WantsToAttack() holds true just while the machine is in Attack.
 */
#pragma once

#include "gameplay/ai/EnemyMovement.h"

namespace GameLogic
{

/// Every enemy's behaviour: shake off the spawn, find a target, then attack or charge, reload and pause, over and over.
class DefaultEnemyAi final : public AbstractCharacterAi
{
public:
    enum class State
    {
        SummoningSickness,
        Idle,
        Aggroed,
        Attack,
        SkillState,
        Reload,
        WaitBetweenAttacks,
    };

    EnemyMovement Movement;
    /// Only the first pause of a life is shortened.
    bool InitialWaitBeforeAttackCompleted = false;

    explicit DefaultEnemyAi(GameLogic::Character& character);

    const AiStateMachine<State>& StateMachine() const { return m_machine; }

    bool CanStartAttacking() const override;
    void TickLogic(float dt) override;
    bool WantsToAttack() const override { return m_machine.CurrentState() == State::Attack; }

private:
    class Behaviour : public AiState<State>
    {
    protected:
        // The cast is unchecked, so these states may only run in a machine that belongs to a
        // DefaultEnemyAi.
        DefaultEnemyAi& Mind() const { return static_cast<DefaultEnemyAi&>(Ai()); }
        bool OwesInitialWait() const;
    };

    class SummoningSicknessState final : public Behaviour
    {
        void TickLogic(float dt) override;
    };

    class IdleState final : public Behaviour
    {
        void OnEnter() override;
        void TickLogic(float dt) override;
        GameLogic::Character* FindTarget() const;
        GameLogic::Character* BorrowTarget() const;
    };

    class AggroedState final : public Behaviour
    {
        void OnEnter() override;
        void TickLogic(float dt) override;
    };

    class AttackState final : public Behaviour
    {
        void OnEnter() override;
        void TickLogic(float dt) override;
    };

    class SkillState final : public Behaviour
    {
    public:
        // Public because an enclosing class has no special access to its nested classes' members.
        GameLogic::SkillType SkillType{};

    private:
        void OnEnter() override;
        void OnExit() override;
        void TickLogic(float dt) override;
    };

    class ReloadState final : public Behaviour
    {
        void OnEnter() override;
        void TickLogic(float dt) override;
    };

    class WaitBetweenAttacksState final : public Behaviour
    {
        void OnEnter() override;
        void TickLogic(float dt) override;

        float m_timer = 0.0f;
    };

    SummoningSicknessState m_summoningSickness;
    IdleState m_idle;
    AggroedState m_aggroed;
    AttackState m_attack;
    SkillState m_skill;
    ReloadState m_reload;
    WaitBetweenAttacksState m_wait;
    // Declared after the states, so they are built before it and destroyed after it, and pointers
    // to them hold for its whole life.
    AiStateMachine<State> m_machine;
};

} // namespace GameLogic
