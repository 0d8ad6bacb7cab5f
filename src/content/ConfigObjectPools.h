#pragma once

#include "content/Table.h"
#include "content/characters/CharacterType.h"
#include "content/combat/AreaEffectType.h"
#include "content/combat/CollectibleType.h"
#include "content/combat/ProjectileType.h"
#include "content/visuals/EffectType.h"

/// How many objects of each kind a pool makes in advance.
namespace Config::ConfigObjectPools
{

const Table<GameLogic::CharacterType, int>& Characters();
/// The hero's and the enemies' muzzle flashes are not pooled: each character view has its own.
const Table<View::EffectType, int>& ParticleEffects();
const Table<GameLogic::ProjectileType, int>& ProjectileViews();
const Table<GameLogic::CollectibleType, int>& CollectibleViews();
const Table<GameLogic::AreaEffectType, int>& AreaEffectViews();

} // namespace Config::ConfigObjectPools
