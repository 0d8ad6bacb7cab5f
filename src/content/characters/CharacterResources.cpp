/*
 * Fills the character database as it is constructed, filing each template from the hero and enemy
 * tables under its own Id.
 */
#include "content/characters/CharacterResources.h"

#include "content/characters/ConfigEnemies.h"
#include "content/characters/ConfigHeroes.h"

namespace GameLogic
{

CharacterResources::CharacterResources()
{
    for (const CharacterTemplate& hero : Config::ConfigHeroes::Heroes())
        AddEntry(hero.Id, hero);
    for (const CharacterTemplate& enemy : Config::ConfigEnemies::Enemies())
        AddEntry(enemy.Id, enemy);
}

} // namespace GameLogic
