#pragma once

#include "content/characters/AiTemplate.h"
#include "content/characters/CharacterAi.h"
#include "content/characters/CharacterPrefab.h"
#include "content/characters/CharacterPrefabTemplate.h"
#include "content/combat/SkillType.h"
#include "content/items/ItemTemplate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic
{

/// A kind of hero or enemy. Templates live in their tables for the whole run and are compared by address.
struct CharacterTemplate
{
    std::string Id;
    std::string Name;
    std::string Description;
    CharacterPrefab Prefab{};
    CharacterAi Ai = CharacterAi::None;
    /// Base values: a round's modifiers raise an enemy's, items a hero's.
    std::int64_t Health = 0;
    std::int64_t Attack = 0;
    /// Units a second.
    float MovementSpeedDefault = 0.0f;
    float MovementSpeedPursue = 0.0f;
    float MovementSpeedAttack = 0.0f;
    /// The first is equipped at spawn.
    std::vector<const ItemTemplate*> Weapons;
    /// Ids of the items that a newly owned hero wears.
    std::vector<std::string> StartingItems;
    /// Seconds.
    App::MinMax WaitBetweenAttacks{};
    std::vector<SkillType> Skills;
    App::SpriteAtlasEntry Icon;

    const CharacterPrefabTemplate* PrefabTemplate = nullptr;
    const GameLogic::AiTemplate* AiTemplate = nullptr;

    /// Looks up the model and the behaviour. The tables hand out their templates with this already done.
    void Inject();
};

} // namespace GameLogic
