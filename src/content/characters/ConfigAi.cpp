/*
 * Holds the movement and first-attack timing of each enemy behaviour in one table, and finds a row
 * by its enumerator.
 */
#include "content/characters/ConfigAi.h"

namespace Config::ConfigAi
{

using namespace GameLogic;

const Table<CharacterAi, AiTemplate>& Templates()
{
    using enum MovementPatternType;
    // Fields left out keep the defaults of their struct, so EnemyMelee repaths every 1 to 1.5
    // seconds and makes no side moves. None has no movement pattern at all. With BossPest's 0.6, a
    // wait of 2 seconds would put the first attack after 1.2. Its distance is drawn between 0 and
    // 6.
    static const Table<CharacterAi, AiTemplate> table{
        {CharacterAi::None, {}},
        {CharacterAi::EnemyShooter,
         {.InitialAttackWaitTimePct = 0.3f,
          .MovementPattern =
              MovementPattern{
                  .Type = Surround, .MinDistance = 6.0f, .MaxDistance = 12.0f, .AdjustInterval = {3.0f, 4.0f}}}},
        {CharacterAi::EnemyMelee,
         {.MovementPattern = MovementPattern{.Type = Surround, .MinDistance = 1.5f, .MaxDistance = 3.5f}}},
        {CharacterAi::EnemyMeleeSimple,
         {.MovementPattern = MovementPattern{.Type = RushToAttackRange, .RepathInterval = {0.2f, 0.3f}}}},
        {CharacterAi::BossPest,
         {.InitialAttackWaitTimePct = 0.6f,
          .MovementPattern = MovementPattern{.Type = RandomMovement, .MinDistance = 6.0f, .MaxDistance = 0.0f}}},
    };
    return table;
}

const AiTemplate* GetTemplate(CharacterAi ai)
{
    return Templates().Find(ai);
}

} // namespace Config::ConfigAi
