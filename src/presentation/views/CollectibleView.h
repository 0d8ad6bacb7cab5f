#pragma once

#include "content/combat/CollectibleType.h"
#include "core/Prelude.h"
#include "core/pools/IInstanceProvider.h"

namespace GameLogic
{
class Character;
class Collectible;
} // namespace GameLogic

namespace View
{

class GameplayView;

/// The look of a pick-up. It hops out of the drop, and once collected it outlives its collectible: it flies to the
/// hero and then returns itself to the pool.
class CollectibleView final : public Component, public App::IPoolable
{
public:
    static constexpr std::string_view Folder = "Prefabs/Collectibles";

    void OnInstantiate(GameLogic::CollectibleType type) { m_type = type; }
    GameLogic::CollectibleType Type() const { return m_type; }

    void Attach(const GameLogic::Collectible& collectible, GameplayView& owner);
    void Detach() { m_collectible = nullptr; }
    bool IsDetached() const { return !m_collectible; }
    /// Null once detached.
    const GameLogic::Collectible* Collectible() const { return m_collectible; }

    /// Still waiting its turn, or in the air.
    bool IsBeingSpawned() const { return m_spawnDelayTimer > 0.0f || m_spawnTimer > 0.0f; }

    void OnActivate(const GameLogic::Character& collector) { m_activationTarget = &collector; }

    const ::Color& Color() const { return m_color; }
    /// The share of the way to the collector that it flies in a second.
    float Speed() const { return m_speed; }

    void CleanUpForReuse() override;

private:
    void Update() override;
    void Hop(float dt);
    void FlyToCollector(float dt);
    void BlinkBeforeExpiry(float dt);
    void SetShown(bool shown) { GetTransform().SetLocalScale(Vector3(shown ? 1.0f : 0.0f)); }

    GameLogic::CollectibleType m_type{};
    const GameLogic::Collectible* m_collectible = nullptr;
    const GameLogic::Character* m_activationTarget = nullptr;
    GameplayView* m_gameplayView = nullptr;
    ::Color m_color;
    float m_speed = 0.0f;
    float m_spawnDelayTimer = 0.0f;
    float m_spawnTimer = 0.0f;
    float m_blinkingTimer = 0.0f;
};

} // namespace View
