#pragma once

#include "engine/animation/Animated.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Sprite.h"

namespace Engine
{

struct Particle
{
    /// In the system's own space, or the world's.
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0.0f;
    float Lifetime = 0.0f;
    float StartSize = 1.0f;
    Color StartColor;
    float Rotation = 0.0f;
    float Spin = 0.0f;
    /// What a mesh particle turns about.
    Vector3 TumbleAxis;

    float LifeFraction() const { return Age < Lifetime ? Age / Lifetime : 1.0f; }
};

/// Whether a call also goes to the particle systems on the active objects below.
enum class Reach
{
    Self,
    WithChildren,
};

/// Emits, moves and draws particles: soft additive dots, unless it is given a sprite, a material or shapes. They take
/// the object's scale. Deactivating it stops and clears it, and while it is inactive it cannot be played.
///
/// Stored fields: those of ParticleSettings, Sprite, Shapes (a model for each particle), and a Renderer's.
class ParticleSystem final : public Renderer, public Animated
{
public:
    ParticleSystem();

    ParticleSettings& Settings() { return m_settings; }
    const ParticleSettings& Settings() const { return m_settings; }

    /// The live particles, which may be changed in place.
    std::span<Particle> Particles() { return m_particles; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// Starts from the beginning unless it is still emitting, and lets the frames advance it again.
    void Play(Reach reach = Reach::WithChildren);
    /// Ends the emission; the live particles fly on.
    void Stop(Reach reach = Reach::WithChildren);
    /// Drops the live particles.
    void Clear(Reach reach = Reach::WithChildren);

    /// Advances it by hand. From then until the next Play, the frames leave it alone.
    void Simulate(float seconds, Reach reach = Reach::WithChildren);
    /// Clears it and puts it at time 0, where it waits for Play or Simulate.
    void Restart(Reach reach = Reach::WithChildren);

    bool IsEmitting() const { return m_emitting; }
    /// Whether it has particles or more to come, as it has from the moment it is played.
    bool IsAlive(Reach reach = Reach::WithChildren) const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    void Animate(float seconds) override;
    void Describe(Fields& fields) override;
    void OnTemplateLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename Visit>
    void ForEachSystem(Reach reach, Visit&& visit) const;

    void Begin();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    int BurstsBetween(float from, float to) const;
    float EmissionEnd() const;
    /// `travelled` is the way the object has come in this step; the particles are strewn along it.
    void Emit(int count, const Vector3& travelled);

    Matrix4 ParticlesToWorld() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    void DrawQuads(DrawList& list) const;
    void DrawMeshes(DrawList& list) const;

    ParticleSettings m_settings;
    std::shared_ptr<Sprite> m_sprite;
    const DataNode* m_shapes = nullptr;
    std::shared_ptr<Mesh> m_mesh;

    std::vector<Particle> m_particles;
    /// Since the emission began; negative during the delay.
    float m_time = 0.0f;
    /// The fraction of a particle that the rates have built up.
    float m_owed = 0.0f;
    /// Empty until the first step, since whoever plays an effect often places it afterwards.
    std::optional<Vector3> m_lastPosition;
    bool m_emitting = false;
    bool m_holding = false;
    bool m_advancedByHand = false;
};

} // namespace Engine
