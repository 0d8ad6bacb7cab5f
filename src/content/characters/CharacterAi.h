#pragma once

namespace GameLogic
{

/// An enemy behaviour; a row of ConfigAi.
enum class CharacterAi
{
    None,
    EnemyShooter,
    EnemyMelee,
    EnemyMeleeSimple,
    BossPest,
};

} // namespace GameLogic
