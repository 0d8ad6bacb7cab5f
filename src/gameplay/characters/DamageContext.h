#pragma once

#include "content/combat/SkillType.h"

namespace GameLogic
{

class Character;
class Projectile;

/// What comes with a hit. Each victim gets a copy, and fills in how it went.
struct DamageContext
{
    SkillType Skill = SkillType::NONE;
    const GameLogic::Projectile* Projectile = nullptr;
    bool Immune = false;
    bool Dodged = false;
    bool Critted = false;
    Character* SourceCharacter = nullptr;
    int RicochetTotal = 0;
    int RicochetRemaining = 0;
};

} // namespace GameLogic
