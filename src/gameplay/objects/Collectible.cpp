/*
 * Carries a pickup from spawn to removal. Inject must come before OnSpawn, which reads the
 * lifetime from the template; ticks then count down the wait and the lifetime, and TryActivate
 * leaves the reward to the subclass. Being taken and running out both just set ShouldDestroy, and
 * the room removes the pickup later.
 */
#include "gameplay/objects/Collectible.h"

#include "content/ConfigGameplay.h"
#include "content/combat/ConfigCollectibles.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

void Collectible::Inject(GameLogic::ActiveGameplay& room)
{
    ActiveGameplay = &room;
    Template = Config::ConfigCollectibles::GetCollectibleTemplate(Type);
}

void Collectible::OnSpawn(const Vector3& spawnOrigin, const Vector3& pos, const Vector3& forward, float spawnDelay)
{
    constexpr float RestAfterLanding = 0.1f;
    m_number = SpawnCounters::Get().Collectibles++;
    SpawnOrigin = spawnOrigin;
    Pos = pos;
    Forward = forward;
    SpawnDelay = spawnDelay;
    IsActivated = false;
    ShouldDestroy = false;
    ActivationCooldown = Config::ConfigGameplay::CollectibleSpawnDuration + spawnDelay + RestAfterLanding;
    LifetimeTimer = Template->LimitedLifetime;
}

void Collectible::TickLogic(float dt)
{
    if (ActivationCooldown > 0.0f)
        ActivationCooldown -= dt;
    // A lifetime of 0 in the template fails the first test, so such a pickup doesn't run out.
    if (LifetimeTimer > 0.0f && (LifetimeTimer -= dt) <= 0.0f)
        ShouldDestroy = true;
}

bool Collectible::TryActivate(Character& activator)
{
    if (IsActivated || ActivationCooldown > 0.0f)
        return false;
    OnActivate(activator);
    IsActivated = true;
    Binder::EventBus->CollectibleActivated(*this, activator);
    ShouldDestroy = true;
    return true;
}

void CoinCollectible::OnActivate(Character&)
{
    ++ActiveGameplay->CoinDrops;
}

void HealthOrbCollectible::OnActivate(Character& activator)
{
    // Modifier is a percentage: 20 on 1500 max HP restores 300.
    activator.GainHp(activator.GetMaxHp() * Template->Modifier / 100);
}

void PowerupCollectible::OnActivate(Character&)
{
    ActiveGameplay->AddUnclaimedPowerup();
}

} // namespace GameLogic
