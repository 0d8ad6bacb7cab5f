/*
 * Copies the enemy's condition into the graph's parameters every frame, while shots and death
 * arrive as one-off triggers.
 */
#include "presentation/animators/DefaultEnemyStateMachineAnimator.h"

#include "gameplay/characters/Character.h"

namespace View
{

void DefaultEnemyStateMachineAnimator::OnAttackStep(GameLogic::AttackPhase phase)
{
    if (phase == GameLogic::AttackPhase::ShotStart)
        SetTrigger(IdAttackShotStart);
}

void DefaultEnemyStateMachineAnimator::Update()
{
    const GameLogic::Character* enemy = GetCharacter();
    // A model that only poses has no character to read from.
    if (!enemy)
        return;
    SetBool(IdIsMoving, enemy->IsMoving());
    SetBool(IdHasTarget, enemy->TargetCharacter != nullptr);
    SetBool(IdIsAttacking, enemy->IsAttacking());
}

} // namespace View
