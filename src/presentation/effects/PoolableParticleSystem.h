#pragma once

#include "content/visuals/EffectType.h"
#include "core/pools/IInstanceProvider.h"
#include "core/time/Timer.h"
#include "presentation/effects/DynamicParticleSystem.h"

#include <functional>
#include <optional>

namespace View
{

/// One pooled effect: all the particle systems on and below its object, and perhaps a line and some meshes.
/// Whatever its user changes about them is undone when it goes back to the pool.
class PoolableParticleSystem final : public Component, public App::IPoolable
{
public:
    static constexpr std::string_view Folder = "Prefabs/Effects";
    static constexpr float PARTICLE_FADE_OUT_DURATION = 0.3f;

    /// How the EffectSystem drives it. Whoever started it may change these while it plays.
    struct Playback
    {
        /// Still set, but stale, for an effect whose leader has been destroyed.
        std::optional<Handle<Transform>> FollowTm;
        /// Along the followed transform's own axes.
        Vector3 FollowOffset;
        bool SyncFollowTmForwardDirection = false;
        /// A following effect stops once this answers false.
        std::function<bool()> AliveChecker;
        /// Cuts the effect off when it runs out.
        App::Timer ManualDurationTimer;
        bool ManualSimulationWithUnscaledTime = false;
    };

    Playback Settings;

    void OnInstantiate(EffectType type);
    EffectType Type() const { return m_type; }

    // These are factors of the template's values, for the first particle system or for all.
    void SetMultipliedStartSize(float multiplier, bool includeChildParticleSystems);
    void SetMultipliedEmissionRate(float multiplier, bool includeChildParticleSystems);
    void SetShapeRadius(float radius);
    void SetDynamicParameters(const EffectParameter& parameter);

    void Play();
    /// Advances the particles by hand, in place of the frame's scaled time.
    void Simulate(float seconds);
    void StopAndClear();
    void StopAndFadeOut();

    bool IsAlive() const;
    bool IsFadingOut() const { return m_fadeOutTimer.HasTimeLeft(); }

    void CleanUpForReuse() override;

private:
    struct Emitter
    {
        Engine::ParticleSystem* System;
        Engine::ParticleSettings Original;
    };

    struct MeshPiece
    {
        Transform* Piece;
        Vector3 OriginalScale;
    };

    void LateUpdate() override;
    void Stop();
    std::span<Emitter> Emitters(bool includeChildren);

    EffectType m_type = EffectType::NONE;
    std::vector<Emitter> m_emitters;
    std::vector<MeshPiece> m_meshes;
    Engine::LineRenderer* m_lineRenderer = nullptr;
    DynamicParticleSystem* m_dynamic = nullptr;
    App::Timer m_fadeOutTimer;
};

} // namespace View
