#pragma once

#include "content/visuals/EffectType.h"
#include "core/Prelude.h"

namespace GameLogic
{

/// What the game needs to know about a character's model: its muzzles, size, rank and timing.
struct CharacterPrefabTemplate
{
    /// In the character's local space.
    Vector3 ProjectileSpawnpoint{0.0f};
    /// The second barrel of a dual shot.
    Vector3 ProjectileSpawnpointSecondary{0.0f};
    bool IsBoss = false;
    bool IsElite = false;
    /// The body keeps facing its target while it moves.
    bool AlwaysLookAtTarget = false;
    float ColliderRadius = 0.5f;
    float AvatarScale = 1.0f;
    /// The scale that the model swells to when hit.
    float DamageBounceScale = 1.2f;
    float DropshadowScale = 1.0f;
    float IndicatorScale = 1.0f;
    /// Seconds from the start of a shot's animation to its first projectile.
    float AttackContactTime = 0.0f;
    View::EffectType MuzzleFx = View::EffectType::NONE;
};

} // namespace GameLogic
