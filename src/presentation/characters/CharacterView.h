#pragma once

#include "content/characters/CharacterPrefab.h"
#include "content/combat/ProjectileType.h"
#include "content/combat/SkillType.h"
#include "core/pools/IInstanceProvider.h"
#include "core/time/Timer.h"
#include "core/tweening/TransformAnimation.h"
#include "presentation/characters/TargetingIndicator.h"

#include <vector>

namespace Engine
{
class Renderer;
}

namespace GameLogic
{
class Character;
struct CharacterPrefabTemplate;
enum class AttackPhase;
enum class SkillStep;
} // namespace GameLogic

namespace View
{

class AbstractCharacterAnimator;
class GroundIndicators;
class MuzzleFx;
class OverlayMaterials;
class PlayerCharacterControllerView;

/// The look of one character: a model that trails it smoothly, with its animator, shadow, ring and muzzle flashes.
/// Any of those parts may be missing. A view that is never attached just poses, as in the menus.
class CharacterView final : public Component, public App::IPoolable
{
public:
    static constexpr std::string_view Folder = "Prefabs/Characters";
    // The share of the remaining way that is made up in a second.
    static constexpr float PositionFollowSpeedHero = 20.0f;
    static constexpr float PositionFollowSpeedEnemy = 10.0f;
    static constexpr float RotationFollowSpeed = 30.0f;

    /// The root of the model, which the table's scale and the damage bounce act on.
    Transform* AvatarRoot = nullptr;

    void OnInstantiate(GameLogic::CharacterPrefab model);
    GameLogic::CharacterPrefab Type() const { return m_type; }

    /// Snaps onto the character. The main hero's view also takes over his steering.
    void Attach(GameLogic::Character& character);
    void CleanUpForReuse() override;

    // Each is null where there is none.
    GameLogic::Character* Character() const { return m_character; }
    AbstractCharacterAnimator* Animator() const { return m_animator; }
    PlayerCharacterControllerView* HeroController() const { return m_heroController; }
    Transform* Dropshadow() const { return m_dropshadow; }
    std::span<MuzzleFx* const> MuzzleFxs() const { return m_muzzleFxs; }

    /// Eases the whole view to that size in real time; a duration of 0 sets it at once.
    void Scale(float targetScale, float duration = 0.0f, App::Easing::Function easing = App::Easing::Function::LINEAR);
    bool IsScaling() const { return m_transformAnimation->HasTasks(); }

    /// Of the model alone.
    void SetVisibility(bool visible);
    bool IsVisible() const { return m_isVisible; }
    bool IsVisibleInCamera() const;
    bool IsVisuallyRotatedTowardsTarget(const Vector3& targetPos) const;

    void SetTargetingState(TargetingIndicator::State state);
    /// Fits the hero's range circle and aim cone to his weapon.
    void RefreshAttackRange();

    void OnAttackStep(GameLogic::AttackPhase phase);
    void OnSkillExecutionStep(GameLogic::SkillType skill, GameLogic::SkillStep step);
    void OnDeath();
    void StartDamageFlash();
    void TriggerDamageBounce();
    void StopDamageBounce();
    void PlayMuzzleFx(GameLogic::ProjectileType projectile);

    void Describe(Fields& fields) override;

private:
    void AddAnimator();
    void AddIndicators();
    void AddMuzzleFlashes();
    void AddDropshadow();
    void StopFlashes();
    void Telegraph(GameLogic::SkillStep step);

    void Update() override;
    void Follow(float dt);
    void RefreshFlash();
    void UpdateDamageBounce(float dt);
    void UpdateGroundIndicators(float dt);
    bool ShouldShowAimCone() const;

    GameLogic::CharacterPrefab m_type{};
    const GameLogic::CharacterPrefabTemplate* m_model = nullptr;
    GameLogic::Character* m_character = nullptr;

    /// Those of the model, without the shadow, indicators and flashes.
    std::vector<Engine::Renderer*> m_renderers;
    OverlayMaterials* m_overlayMaterials = nullptr;
    AbstractCharacterAnimator* m_animator = nullptr;
    PlayerCharacterControllerView* m_heroController = nullptr;
    GroundIndicators* m_groundIndicators = nullptr;
    TargetingIndicator* m_targetingIndicator = nullptr;
    std::vector<MuzzleFx*> m_muzzleFxs;
    Transform* m_dropshadow = nullptr;

    App::TransformAnimation* m_transformAnimation = nullptr;
    App::TransformAnimation::Task m_scaleAnimation;
    App::Timer m_damageBounceTimer;
    bool m_isVisible = true;
};

} // namespace View
