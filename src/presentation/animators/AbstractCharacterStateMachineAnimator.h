/*
 * Passes parameters by hashed name to the state machine found among the model's components.
 * Subclasses call SetBool and SetTrigger from their event handlers or Update, and both do nothing
 * if Awake found no animator.
 */
#pragma once

#include "engine/animation/StateMachineAnimator.h"
#include "presentation/animators/AbstractCharacterAnimator.h"

namespace View
{

/// Sets a few parameters and leaves the choice of clips to the graph that comes with the model.
class AbstractCharacterStateMachineAnimator : public AbstractCharacterAnimator
{
public:
    // These strings must match the parameter names in the model's graph, since only their hashes
    // are passed on.
    static constexpr int IdAttackShotStart = Engine::HashParameter("AttackShotStart");
    static constexpr int IdDeath = Engine::HashParameter("Death");
    static constexpr int IdHasTarget = Engine::HashParameter("HasTarget");
    static constexpr int IdIsMoving = Engine::HashParameter("IsMoving");
    static constexpr int IdIsAttacking = Engine::HashParameter("IsAttacking");

protected:
    void Awake() override { m_animator = Owner().GetComponentInChildren<Engine::StateMachineAnimator>(); }

    void SetBool(int parameter, bool value)
    {
        if (m_animator)
            m_animator->SetBool(parameter, value);
    }

    void SetTrigger(int parameter)
    {
        if (m_animator)
            m_animator->SetTrigger(parameter);
    }

private:
    Engine::StateMachineAnimator* m_animator = nullptr;
};

} // namespace View
