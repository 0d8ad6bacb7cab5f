#pragma once

#include "presentation/effects/PoolableParticleSystem.h"

#include <map>

namespace View
{

class MuzzleFx;

struct StaticEffectOptions
{
    /// Seconds after which the effect is cut off; 0 lets it run its course.
    float ManualDuration = 0.0f;
    /// Runs on real time.
    bool ManualSimulationWithUnscaledTime = false;
    float StartSizeMultiplier = 1.0f;
    EffectParameter DynamicParams;
};

struct FollowEffectOptions
{
    /// Seconds after which the effect is cut off; 0 lets it run its course.
    float ManualDuration = 0.0f;
    float StartSizeMultiplier = 1.0f;
    bool SyncForwardDirection = false;
    EffectParameter DynamicParams;
    /// The effect stops once this answers false.
    std::function<bool()> AliveChecker;
    /// Its height above the followed transform.
    float FollowLift = 0.0f;
};

/// Plays the effects of the Binder's pool, and puts each back when its last particle has died. A looping effect
/// plays until its manual duration ends or it is stopped. What the Play calls return is good for this frame only.
class EffectSystem final : public Component
{
public:
    static constexpr std::string_view FullName = "View.EffectSystem";

    /// Fills the Binder's slot with a prewarmed pool of every effect.
    static void CreatePersistentPool();

    PoolableParticleSystem& PlayEffectStatic(const Vector3& worldPos, EffectType type,
                                             const StaticEffectOptions& options = {});
    /// It stops when the followed object is destroyed or deactivated.
    PoolableParticleSystem& PlayEffectFollow(Transform& followTm, EffectType type, FollowEffectOptions options = {});

    /// Null when there is none.
    PoolableParticleSystem* GetFollowParticleSystem(const Transform& followTm, EffectType type) const;
    bool HasFollowParticleSystem(const Transform& followTm, EffectType type) const;

    void StopFollowEffect(PoolableParticleSystem& effect, bool fadeOut);
    void StopFollowEffects();
    void StopFollowEffects(const Transform& followTm);
    void StopFollowEffects(const Transform& followTm, EffectType type);
    void StopAllEffects();

    /// Playing or dying, in the order they were started.
    std::span<PoolableParticleSystem* const> ActiveEffects() const { return m_effects; }

    // Templates for the views to copy; null when they are missing.
    const MuzzleFx* GetMuzzleFx(EffectType type) const;
    const SceneObject* Dropshadow() const { return m_dropshadow; }

private:
    void Awake() override;
    void LateUpdate() override;

    PoolableParticleSystem& Launch(const Vector3& position, EffectType type, float sizeMultiplier,
                                   const EffectParameter& parameter);
    void Follow(PoolableParticleSystem& effect);

    std::map<EffectType, const MuzzleFx*> m_muzzleFxs;
    const SceneObject* m_dropshadow = nullptr;
    std::vector<PoolableParticleSystem*> m_effects;
};

} // namespace View
