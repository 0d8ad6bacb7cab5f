/*
 * Emits, moves and removes the particles of one system. Begin sets the clock, and Advance cuts the
 * time into short steps that first move the living particles and then emit what has fallen due.
 * Time comes from Animate, or from Simulate and Restart, which take the system out of Animate's
 * hands until Play is called or it is disabled. Emission and holding are separate states: the
 * first says whether more particles may come, the second whether those past their lifetime are
 * kept.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/modelling/Model.h"
#include "engine/modelling/ModelStyle.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

/// A long frame is taken in pieces, so that a stream of particles does not come out as one clump.
constexpr float LongestStep = 1.0f / 25.0f;

/// A starting point and a direction, in the system's own space.
Ray DrawLaunch(const ParticleSettings& settings, RandomStream& random)
{
    const float yaw = random.Range(0.0f, 360.0f);
    // The root spreads particles evenly over a disc: a draw of 0.25 gives half the radius, and the
    // inner half holds a quarter of the area.
    const float reach = settings.Shell ? 1.0f : std::sqrt(random.Value());
    switch (settings.Shape)
    {
    case EmitterShape::Circle:
        return {Euler(0.0f, yaw, 0.0f) * Axis::Forward * (settings.Radius * reach),
                Euler(-settings.Angle, yaw, 0.0f) * Axis::Forward};
    case EmitterShape::Cone:
    {
        // The tilt grows with the distance from the middle: at an angle of 30, a particle starting
        // half way out leans 15 degrees and one in the centre flies straight along the aim.
        const Quaternion frame = LookRotation(settings.Aim) * Euler(0.0f, 0.0f, yaw);
        return {frame * Axis::Right * (settings.Radius * reach),
                frame * Euler(0.0f, settings.Angle * reach, 0.0f) * Axis::Forward};
    }
    case EmitterShape::Box:
        return {Vector3{random.Value(), random.Value(), random.Value()} * settings.BoxSize - settings.BoxSize * 0.5f,
                Normalized(settings.Aim)};
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere: break;
    }
    Vector3 direction = random.OnUnitSphere();
    // Mirroring the lower half upward keeps the directions evenly spread.
    if (settings.Shape == EmitterShape::Hemisphere)
        direction.y = std::abs(direction.y);
    return {direction * (settings.Radius * reach), direction};
}

Particle DrawParticle(const ParticleSettings& settings, RandomStream& random)
{
    const Ray launch = DrawLaunch(settings, random);
    return {.Position = launch.Origin,
            .Velocity = launch.Direction * settings.Speed.Draw(random) + settings.Velocity,
            .Lifetime = settings.Lifetime.Draw(random),
            .StartSize = settings.StartSize.Draw(random),
            .StartColor = settings.StartColor.Draw(random),
            .Rotation = settings.StartRotation.Draw(random),
            .Spin = settings.Spin.Draw(random),
            .TumbleAxis = settings.Facing == ParticleFacing::Flat ? Axis::Up : random.OnUnitSphere()};
}

void BounceOffGround(Particle& particle, float keptShare)
{
    // A particle that is already rising is left alone, or it would be turned back into the ground.
    if (particle.Position.y >= 0.0f || particle.Velocity.y >= 0.0f)
        return;
    particle.Position.y = 0.0f;
    // With a kept share of 0.5, a velocity of (2, -4, 0) becomes (1, 2, 0).
    particle.Velocity *= Vector3(keptShare, -keptShare, keptShare);
    particle.Spin *= keptShare;
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() : Renderer("Materials/Glow") {}

template <typename Visit>
void ParticleSystem::ForEachSystem(Reach reach, Visit&& visit) const
{
    const auto visitIfLive = [&](ParticleSystem& system)
    {
        // An object may carry several systems, so reaching only oneself takes the comparison. A
        // system that is not active and enabled is passed over, even when called directly.
        if (system.IsActiveAndEnabled() && (reach == Reach::WithChildren || &system == this))
            visit(system);
    };
    if (reach == Reach::WithChildren)
        Owner().ForEachComponentInChildren<ParticleSystem>(Inactive::Skip, visitIfLive);
    else
        Owner().ForEachComponent<ParticleSystem>(visitIfLive);
}

void ParticleSystem::Play(Reach reach)
{
    ForEachSystem(reach,
                  [](ParticleSystem& system)
                  {
                      // This hands the clock back to Animate even when the system is still
                      // emitting and so is not started over.
                      system.m_advancedByHand = false;
                      if (!system.m_emitting)
                          system.Begin();
                  });
}

void ParticleSystem::Stop(Reach reach)
{
    // Living particles fly out their time. Held ones have gone on ageing, so those past their
    // lifetime vanish at the next step.
    ForEachSystem(reach, [](ParticleSystem& system) { system.m_emitting = system.m_holding = false; });
}

void ParticleSystem::Clear(Reach reach)
{
    ForEachSystem(reach, [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, Reach reach)
{
    ForEachSystem(reach,
                  [=](ParticleSystem& system)
                  {
                      system.m_advancedByHand = true;
                      system.Advance(seconds);
                  });
}

void ParticleSystem::Restart(Reach reach)
{
    ForEachSystem(reach,
                  [](ParticleSystem& system)
                  {
                      system.m_advancedByHand = true;
                      // Clearing must come before Begin, which may prewarm and fill the list
                      // again.
                      system.m_particles.clear();
                      system.Begin();
                  });
}

bool ParticleSystem::IsAlive(Reach reach) const
{
    if (reach == Reach::Self)
        return m_emitting || !m_particles.empty();
    bool alive = false;
    ForEachSystem(reach, [&](const ParticleSystem& system) { alive |= system.IsAlive(Reach::Self); });
    return alive;
}

void ParticleSystem::Animate(float seconds)
{
    if (!m_advancedByHand)
        Advance(seconds);
}

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    m_settings.Describe(fields);
    fields("Sprite", m_sprite);
    fields("Shapes", m_shapes);
    fields("Mesh", m_mesh);
}

void ParticleSystem::OnTemplateLoaded()
{
    // A looping system takes the duration off its clock until the clock fits, which would never
    // end with zero. A negative count would turn into a huge reservation in OnEnable.
    if (m_settings.Duration <= 0.0f || m_settings.MaxParticles < 0)
        throw AssetError(fmt::format("{}: a particle system needs a duration and room for particles", Owner().Path()));
    if (m_shapes)
    {
        ShapeScope scope = ModelStyle::ScopeAt(GetTransform());
        scope.Finish.Shade = 0.0f;
        scope.Finish.Undersides = true;
        // High above the ground, where no face is dropped for lying on it.
        m_mesh = MergeIntoMesh(BuildShapes(*m_shapes, scope, TranslationMatrix(Axis::Up * 100.0f)));
    }
    // A mesh takes precedence over a sprite here; with neither, the constructor's material stays.
    if ((m_mesh || m_sprite) && !HasOwnMaterial())
        SetSharedMaterial(Material::Load(m_mesh ? "Materials/Lit" : "Materials/Additive"));
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    // Emit keeps to MaxParticles, so the list does not grow past this unless the setting is raised
    // later.
    m_particles.reserve(static_cast<std::size_t>(m_settings.MaxParticles));
    GetSystem<AnimationSystem>().Add(*this);
    if (m_settings.PlayOnAwake)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    GetSystem<AnimationSystem>().Remove(*this);
    m_particles.clear();
    m_emitting = m_holding = m_advancedByHand = false;
}

void ParticleSystem::Begin()
{
    // Held particles would pile up with every start.
    if (m_holding)
        m_particles.clear();
    // The clock starts below zero and EmitDue emits nothing until it has passed zero, so a delay
    // of 2 starts at -2.
    m_time = -m_settings.Delay;
    m_owed = 0.0f;
    // Without this, the way from where the object last played would count as travelled and emit
    // particles.
    m_lastPosition.reset();
    m_emitting = true;
    m_holding = m_settings.Hold;
    // The delay is part of this time: with a delay of 1 and a duration of 5, four seconds of
    // emission are played. The state above must be set first, as Advance reads it.
    if (m_settings.Prewarm)
        Advance(m_settings.Duration);
}

void ParticleSystem::Advance(float seconds)
{
    // A frame of 0.1 s gives 2.5, so three steps of about 0.033 s; a frame of no length gives
    // none.
    const int steps = CeilToInt(seconds / LongestStep);
    for (int i = 0; i < steps && IsAlive(Reach::Self); ++i)
    {
        // Moving comes first, so that particles born in this step stay where they were emitted
        // until the next.
        MoveParticles(seconds / static_cast<float>(steps));
        if (m_emitting)
            EmitDue(seconds / static_cast<float>(steps));
    }
}

void ParticleSystem::MoveParticles(float seconds)
{
    const Transform& place = GetTransform();
    const bool inWorld = m_settings.WorldSpace;
    // Particles outside world space are kept in the object's own space, so the world's down has to
    // be turned into it.
    const Vector3 down = inWorld ? Axis::Down : place.InverseTransformDirection(Axis::Down);
    const Vector3 fall = down * (m_settings.Gravity * seconds);
    // The exponential makes the loss independent of how time is cut up: a drag of 1 keeps about
    // 37% after a second, in one step or in many.
    const float keptSpeed = std::exp(-m_settings.Drag * seconds);
    const Vector3 hub = inWorld ? place.Position() : Vector3();
    const Quaternion swirl = AngleAxis(m_settings.Orbit * seconds, inWorld ? place.Up() : Axis::Up);

    for (Particle& particle : m_particles)
    {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + fall) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        if (m_settings.Orbit != 0.0f)
        {
            particle.Position = hub + swirl * (particle.Position - hub);
            // The velocity turns along with the position, so that a particle keeps its heading
            // relative to the hub.
            particle.Velocity = swirl * particle.Velocity;
        }
        if (inWorld && m_settings.Bounce)
            BounceOffGround(particle, *m_settings.Bounce);
    }
    if (!m_holding)
        std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitDue(float seconds)
{
    const Vector3 position = GetTransform().Position();
    // The position is noted even during the delay, so that ground covered before emission starts
    // is not counted later. The first step after Begin has travelled nothing.
    const Vector3 travelled = position - std::exchange(m_lastPosition, position).value_or(position);
    const float from = std::exchange(m_time, m_time + seconds);
    if (m_time <= 0.0f)
        return;

    const float until = m_settings.Loop ? m_time : std::min(m_time, m_settings.Duration);
    m_owed += m_settings.Rate * (until - std::max(from, 0.0f)) + m_settings.RateOverDistance * Length(travelled);
    // Fractions are carried over: at a rate of 10 and steps of 0.04 s, 0.4 is owed each time, and
    // the third step emits one and keeps 0.2.
    const int steady = FloorToInt(m_owed);
    m_owed -= static_cast<float>(steady);

    int bursts = BurstsBetween(from, m_time);
    // Each turn starts a new pass and its bursts. With a duration of 1, a step from 0.98 to 1.02
    // wraps to 0.02 and fires the opening burst again. A duration shorter than the step wraps
    // several times.
    while (m_settings.Loop && m_time > m_settings.Duration)
    {
        m_time -= m_settings.Duration;
        bursts += BurstsBetween(0.0f, m_time);
    }
    // A burst at the very end is due only once the clock has passed it, so equality must keep the
    // emission going.
    m_emitting = m_settings.Loop || m_time <= EmissionEnd();
    Emit(bursts, {});
    Emit(steady, travelled);
}

int ParticleSystem::BurstsBetween(float from, float to) const
{
    // The start counts and the end does not, so a burst on the border between two steps fires
    // once.
    const auto isDue = [&](float time) { return time >= from && time < to; };
    int count = isDue(0.0f) ? m_settings.Burst : 0;
    for (const Vector2& burst : m_settings.Bursts)
        count += isDue(burst.x) ? RoundToInt(burst.y) : 0;
    return count;
}

/// One that only bursts is done after its last burst, and so goes back to its pool as soon as it is no longer seen.
float ParticleSystem::EmissionEnd() const
{
    const bool streams = m_settings.Rate > 0.0f || m_settings.RateOverDistance > 0.0f;
    float end = streams ? m_settings.Duration : 0.0f;
    for (const Vector2& burst : m_settings.Bursts)
        end = std::max(end, burst.x);
    return end;
}

void ParticleSystem::Emit(int count, const Vector3& travelled)
{
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const int room = m_settings.EmissionEnabled ? m_settings.MaxParticles - ParticleCount() : 0;
    for (int i = 0; i < std::min(count, room); ++i)
    {
        Particle& particle = m_particles.emplace_back(DrawParticle(m_settings, AnimationSystem::CosmeticRandom()));
        if (!m_settings.WorldSpace)
            continue;
        // Spreads the particles back along the way travelled: four over a distance of 1 lag by 0,
        // 0.25, 0.5 and 0.75. Bursts pass no distance and start together.
        const Vector3 lag = travelled * (static_cast<float>(i) / static_cast<float>(count));
        particle.Position = Vector3(toWorld * Vector4(particle.Position, 1.0f)) - lag;
        // The 3x3 part leaves out the translation but keeps the scale, so a larger object also
        // throws its particles faster.
        particle.Velocity = glm::mat3(toWorld) * particle.Velocity;
    }
}

} // namespace Engine
