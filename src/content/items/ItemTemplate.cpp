/*
 * Resolves a ranged weapon's projectile type to its template; other items keep a null pointer.
 */
#include "content/items/ItemTemplate.h"

#include "content/combat/ConfigProjectiles.h"

namespace GameLogic
{

void ItemTemplate::Inject()
{
    if (IsRangedWeapon())
        ProjectileTemplate = Config::ConfigProjectiles::GetProjectileTemplate(ProjectileType());
}

} // namespace GameLogic
