#pragma once

#include "gameplay/characters/Character.h"

namespace GameLogic
{

/// The mind of a character that the player does not control. It is ticked after the character's controller.
class AbstractCharacterAi
{
public:
    GameLogic::Character& Character;
    GameLogic::ActiveGameplay& ActiveGameplay;

    explicit AbstractCharacterAi(GameLogic::Character& character)
        : Character(character), ActiveGameplay(*character.ActiveGameplay)
    {
    }
    AbstractCharacterAi(const AbstractCharacterAi&) = delete;
    AbstractCharacterAi& operator=(const AbstractCharacterAi&) = delete;
    virtual ~AbstractCharacterAi() = default;

    virtual bool CanStartAttacking() const { return true; }
    virtual void TickLogic(float dt) = 0;
    virtual bool WantsToAttack() const { return false; }
};

} // namespace GameLogic
