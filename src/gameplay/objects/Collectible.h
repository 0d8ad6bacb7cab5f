#pragma once

#include "content/combat/CollectibleTemplate.h"
#include "content/combat/CollectibleType.h"
#include "core/Prelude.h"
#include "core/pools/IInstanceProvider.h"

namespace GameLogic
{

class ActiveGameplay;
class Character;

/// Something lying in the room for the hero to pick up. It never moves: its flights are the view's.
class Collectible : public App::IPoolable
{
public:
    /// Where the view's arc begins.
    Vector3 SpawnOrigin;
    Vector3 Pos;
    Vector3 Forward;
    /// Seconds before the view shows it.
    float SpawnDelay = 0.0f;
    bool IsActivated = false;
    /// Seconds before it can be taken.
    float ActivationCooldown = 0.0f;
    bool ShouldDestroy = false;
    float LifetimeTimer = 0.0f;
    CollectibleType Type{};
    const CollectibleTemplate* Template = nullptr;
    GameLogic::ActiveGameplay* ActiveGameplay = nullptr;

    std::string Id() const { return "Collectible_" + std::to_string(m_number); }
    bool IsAlive() const { return !ShouldDestroy; }
    bool HasLimitedLifetime() const { return Template->LimitedLifetime > 0.0f; }

    void Inject(GameLogic::ActiveGameplay& room);
    void OnSpawn(const Vector3& spawnOrigin, const Vector3& pos, const Vector3& forward, float spawnDelay);
    void TickLogic(float dt);

    /// From any distance. False when it is taken already, or not ready yet.
    bool TryActivate(Character& activator);

    /// It keeps its fields until the next spawn, for the view that may still be flying it.
    void CleanUpForReuse() override {}

private:
    virtual void OnActivate(Character& activator) = 0;

    int m_number = 0;
};

class CoinCollectible final : public Collectible
{
    void OnActivate(Character& activator) override;
};

class HealthOrbCollectible final : public Collectible
{
    void OnActivate(Character& activator) override;
};

class PowerupCollectible final : public Collectible
{
    void OnActivate(Character& activator) override;
};

} // namespace GameLogic
