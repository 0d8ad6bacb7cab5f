/*
 * Keeps the settings of each kind of pick-up in a table that is built on first use and looked up
 * by type.
 */
#include "content/combat/ConfigCollectibles.h"

namespace Config::ConfigCollectibles
{

using namespace GameLogic;

const Table<CollectibleType, CollectibleTemplate>& CollectibleTemplates()
{
    using enum CollectibleType;
    // Modifier matters for the orb: 25 gives back 50 health to a character with a maximum of 200.
    static const Table<CollectibleType, CollectibleTemplate> table{
        {NONE, {}},
        {Coin, {.SpawnRadius = {1.0f, 2.0f}, .PickupRadius = 4.0f, .Color = {255, 194, 26, 255}}},
        {HealthOrb, {.SpawnRadius = {2.0f, 3.5f}, .PickupRadius = 4.0f, .Color = {63, 255, 52, 255}, .Modifier = 25}},
        {Powerup, {.SpawnRadius = {2.0f, 3.5f}, .PickupRadius = 4.0f, .Color = {0, 200, 255, 255}}},
    };
    return table;
}

const CollectibleTemplate* GetCollectibleTemplate(CollectibleType type)
{
    return CollectibleTemplates().Find(type);
}

} // namespace Config::ConfigCollectibles
