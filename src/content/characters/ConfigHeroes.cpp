/*
 * Holds the playable heroes in one vector that is built on first use, and finds a hero's position
 * in it by object identity. Building it asks ConfigItems for the starting weapon, so the item
 * templates must be obtainable by then.
 */
#include "content/characters/ConfigHeroes.h"

#include "content/characters/CharacterId.h"
#include "content/items/ConfigItems.h"

#include <algorithm>

namespace Config::ConfigHeroes
{

using namespace GameLogic;

namespace
{

std::vector<CharacterTemplate> MakeHeroes()
{
    std::vector<CharacterTemplate> heroes{
        // Barrage and Sawblade come with powerups.
        {.Id = CharacterId::Hero001,
         .Name = "Tesa",
         .Description = "Combat Technician",
         .Prefab = CharacterPrefab::Hero001,
         .Health = 250,
         .Attack = 100,
         .MovementSpeedDefault = 5.0f,
         .MovementSpeedAttack = 5.0f,
         .Weapons = {&ConfigItems::GetTemplate("Weapon001")},
         .StartingItems = {"Weapon001", "Armor001", "Gloves001", "Boots001"},
         .Skills = {SkillType::Dash}},
    };
    // Runs on the vector's own rows, before they become reachable as const through Heroes().
    std::ranges::for_each(heroes, &CharacterTemplate::Inject);
    return heroes;
}

} // namespace

const std::vector<CharacterTemplate>& Heroes()
{
    static const std::vector<CharacterTemplate> heroes = MakeHeroes();
    return heroes;
}

int GetTemplateIndex(const CharacterTemplate& hero)
{
    // Compares addresses, not ids: a copy of a hero's template yields -1 even if all its fields
    // match.
    const auto found = std::ranges::find_if(Heroes(), [&](const CharacterTemplate& row) { return &row == &hero; });
    return found == Heroes().end() ? -1 : static_cast<int>(found - Heroes().begin());
}

} // namespace Config::ConfigHeroes
