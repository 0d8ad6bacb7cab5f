#pragma once

#include "content/combat/ProjectileType.h"
#include "core/Prelude.h"
#include "core/pools/IInstanceProvider.h"

namespace Engine
{
class TrailRenderer;
}

namespace GameLogic
{
class Projectile;
}

namespace View
{

class GameplayCamera;

/// The look of a shot: it glides between the simulation's steps, with a shadow on the floor below it.
class ProjectileView final : public Component, public App::IPoolable
{
public:
    static constexpr std::string_view Folder = "Prefabs/Projectiles";

    /// May be null.
    Engine::TrailRenderer* TrailRenderer = nullptr;

    void OnInstantiate(GameLogic::ProjectileType type);
    GameLogic::ProjectileType Type() const { return m_type; }

    void Attach(const GameLogic::Projectile& projectile);
    /// Null while pooled.
    const GameLogic::Projectile* Projectile() const { return m_projectile; }

    /// Plays the impact, and shakes the camera if this kind of shot does.
    void OnCollision(const Vector3& position, GameplayCamera& camera);

    void CleanUpForReuse() override;
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void PlaceDropshadow();

    GameLogic::ProjectileType m_type{};
    const GameLogic::Projectile* m_projectile = nullptr;
    Transform* m_dropshadow = nullptr;
};

} // namespace View
