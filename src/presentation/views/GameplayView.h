#pragma once

#include "presentation/characters/CharacterView.h"
#include "presentation/views/AreaEffectView.h"
#include "presentation/views/CollectibleView.h"
#include "presentation/views/IGameplayUi.h"
#include "presentation/views/ProjectileView.h"
#include "presentation/views/ViewPool.h"

#include "content/powerups/PowerupType.h"

#include <memory>

namespace GameLogic
{
class ActiveGameplay;
struct DamageContext;
struct DelayedSpawn;
struct ItemTemplate;
} // namespace GameLogic

namespace View
{

class GameplayCamera;

/// The mirror of the room being played: one pooled view for each of its objects, and an effect, a shake or a word to
/// the HUD for each of its events. It is active from Initialize to Cleanup.
class GameplayView final : public Component
{
public:
    View::GameplayCamera* GameplayCamera = nullptr;

    /// Once, before the first room.
    void SetUi(std::unique_ptr<IGameplayUi> ui) { m_ui = std::move(ui); }

    /// Makes every view that the room may need in advance.
    void Initialize(GameLogic::ActiveGameplay& room);
    /// Before the room itself is cleaned up.
    void Cleanup();

    /// Null between rooms.
    GameLogic::ActiveGameplay* ActiveGameplay() const { return m_room; }

    // Null for an object without a view, and for null.
    CharacterView* GetCharacterView(const GameLogic::Character* character) const;
    ProjectileView* GetProjectileView(const GameLogic::Projectile* projectile) const;
    CollectibleView* GetCollectibleView(const GameLogic::Collectible* collectible) const;
    AreaEffectView* GetAreaEffectView(const GameLogic::AreaEffect* areaEffect) const;

    // In the order they were spawned.
    std::span<CharacterView* const> GetCharacterViews() const { return m_characters.Live(); }
    std::span<CollectibleView* const> GetCollectibleViews() const { return m_collectibles.Live(); }

    /// Those that are still growing to their size.
    int CountCharactersBeingAnimated() const;
    /// Those that have not landed yet; NONE counts every type.
    int CountCollectiblesBeingSpawned(GameLogic::CollectibleType type) const;
    /// Powerups that have been collected, and are still flying to the hero.
    int ActivePowerupPickupAnimations() const;

    // Null when there is none.
    CharacterView* GetClosestVisibleEnemyView(const GameLogic::Character& character) const;
    /// The one nearest to any living member of the team.
    CharacterView* GetClosestVisibleEnemyView(int friendlyTeam) const;

    CharacterView& SpawnView(GameLogic::Character& character, bool animated);
    ProjectileView& SpawnView(const GameLogic::Projectile& projectile);
    CollectibleView& SpawnView(const GameLogic::Collectible& collectible);
    AreaEffectView& SpawnView(const GameLogic::AreaEffect& areaEffect);
    void DestroyView(CharacterView& view);
    void DestroyView(ProjectileView& view);
    void DestroyView(CollectibleView& view);
    void DestroyView(AreaEffectView& view);

    void Describe(Fields& fields) override;

private:
    using Character = GameLogic::Character;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Calls `visit(event, handler)` for each event that the view listens to.
    static void ForEachSubscription(auto&& visit);

    template <typename Method, typename... Args>
    void TellUi(Method method, Args&&... args) const
    {
        if (m_ui)
            std::invoke(method, *m_ui, std::forward<Args>(args)...);
    }

    void PlaceEdgeIndicators();
    void RefreshTargetingRings() const;
    void TryTriggerPowerupCeremony() const;
    void ShowDamageNumber(const CharacterView& view, std::int64_t amount,
                          const GameLogic::DamageContext& context) const;
    void TelegraphLanding(const GameLogic::Projectile& projectile) const;

    void OnAreaEffectSpawned(GameLogic::AreaEffect& areaEffect);
    void OnAreaEffectPreDestroy(GameLogic::AreaEffect& areaEffect);
    void OnCharacterAttackStep(Character& character, GameLogic::AttackPhase phase);
    void OnCharacterSpawned(Character& character, bool isInitialSpawn);
    void OnCharacterDealtDamage(Character& victim, std::int64_t amount, const GameLogic::DamageContext& context);
    void OnCharacterPreDestroy(Character& character);
    void OnCharacterSpawningStarted(const GameLogic::DelayedSpawn& spawn);
    void OnCollectibleActivated(GameLogic::Collectible& collectible, Character& activator);
    void OnCollectibleSpawned(GameLogic::Collectible& collectible);
    void OnCollectiblePreDestroy(GameLogic::Collectible& collectible);
    void OnExplosionTriggered(const Vector3& position);
    void OnHpGained(Character& character);
    void OnItemEquipped(Character& character, const GameLogic::ItemTemplate& item);
    void OnMainHeroSwitch(Character& oldHero);
    void OnMainHeroTargetSwitch(Character* oldTarget, Character* newTarget);
    void OnProjectileSpawned(GameLogic::Projectile& projectile);
    void OnProjectileCollided(GameLogic::Projectile& projectile, const Vector3& position);
    void OnProjectilePreDestroy(GameLogic::Projectile& projectile);
    void OnSkillExecutionStep(Character& character, GameLogic::SkillType skill, GameLogic::SkillStep step);
    void OnPowerupActivated(GameLogic::PowerupType type);

    GameLogic::ActiveGameplay* m_room = nullptr;
    std::unique_ptr<IGameplayUi> m_ui;
    ViewPool<CharacterView, GameLogic::CharacterPrefab> m_characters;
    ViewPool<ProjectileView, GameLogic::ProjectileType> m_projectiles;
    ViewPool<CollectibleView, GameLogic::CollectibleType> m_collectibles;
    ViewPool<AreaEffectView, GameLogic::AreaEffectType> m_areaEffects;
    /// North, east, south and west; made on first use and kept from room to room.
    std::vector<Transform*> m_edgeIndicators;
    float m_targetingIndicatorUpdateTimer = 0.0f;
};

} // namespace View
