/*
 * Folds the state of a room into one running 64-bit value. Add picks the fields and Mix feeds in
 * their bytes, carrying m_value on from call to call, so the order of fields, list entries and
 * calls all count.
 */
#include "playtest/StateHash.h"

#include "engine/math/Random.h"

namespace Playtest
{

// FNV-1a, over values without padding or pointers.
template <typename... Values>
void StateHash::Mix(const Values&... values)
{
    // Reads raw bytes, so a pointer would bring in an address that changes between runs, and
    // padding would bring in indeterminate bytes.
    for (const std::span<const std::byte> bytes : {std::span<const std::byte>(std::as_bytes(std::span(&values, 1)))...})
    {
        for (const std::byte byte : bytes)
            m_value = (m_value ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
    }
}

void StateHash::Add(const GameLogic::ActiveGameplay& room)
{
    // ActivePowerups is dereferenced so that its content is mixed in, not its address.
    Mix(Engine::Random(), room.GameplayState, room.RoundIdx, room.WaveIdx, room.WaveTimer, room.EnemySpawnTimer,
        room.CoinDrops, room.UnclaimedPowerups, *room.ActivePowerups, room.CountAliveCharacters(1, true));
    for (const GameLogic::Character* c : room.Characters)
    {
        Mix(c->Template->Prefab, c->Position(), c->GetTransform().Rotation(), c->GetVelocity(),
            c->Controller->ExternalForce, c->Controller->KnockbackForce, c->CurrentHp, c->CurrentAttackPhase,
            c->AttackPhaseTimer, c->DamageImmunityTimer, c->GetAmmoCount(), c->GetReloadTimer());
        // Skills are mixed in the order of Values(), which must therefore be the same in every
        // run.
        for (const auto& skill : c->Skills->Values())
            Mix(skill->IsExecuting, skill->ChargesRemaining, skill->CooldownTimer);
    }
    for (const GameLogic::Projectile* p : room.Projectiles)
        Mix(p->Id, p->NextPosition, p->Velocity, p->Damage, p->LifetimeTimer);
    for (const GameLogic::Collectible* c : room.Collectibles)
        Mix(c->Type, c->Pos, c->ActivationCooldown);
    for (const GameLogic::AreaEffect* effect : room.AreaEffects)
        Mix(effect->Id, effect->NextPosition);
}

} // namespace Playtest
