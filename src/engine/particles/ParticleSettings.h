#pragma once

#include "engine/animation/Envelope.h"
#include "engine/math/Random.h"

namespace Engine
{

/// A value that each particle draws anew between two ends. It is written as one value, or as a list of two.
template <typename T>
struct Between
{
    T Min{};
    T Max{};

    Between(const T& only = {}) : Min(only), Max(only) {}
    Between(const T& min, const T& max) : Min(min), Max(max) {}

    T Draw(RandomStream& random) const { return Min == Max ? Min : LerpUnclamped(Min, Max, random.Value()); }

    Between operator*(float factor) const { return {Min * factor, Max * factor}; }
    bool operator==(const Between&) const = default;
};

template <typename T>
struct FieldCodec<Between<T>>
{
    static void Read(Between<T>& value, const DataNode& node, const ReadContext&)
    {
        if (node.IsArray() && node.Items().size() == 2)
            value = {ReadAs<T>(node.Items()[0]), ReadAs<T>(node.Items()[1])};
        else
            value = ReadAs<T>(node);
    }
};

/// Colours from 0 to 1, written as an evenly spaced list or as [fraction, colour] pairs. White without keys.
struct Gradient
{
    std::vector<std::pair<float, Color>> Keys;

    Color At(float fraction) const;
};

template <>
struct FieldCodec<Gradient>
{
    static void Read(Gradient& value, const DataNode& node, const ReadContext&);
};

/// Where particles start and which way they fly.
enum class EmitterShape
{
    /// Outward in all directions.
    Sphere,
    /// Outward and never down.
    Hemisphere,
    /// Outward in the ground plane, raised by the angle.
    Circle,
    /// From a disc, along the aim and up to the angle away from it.
    Cone,
    /// Along the aim.
    Box,
};

enum class ParticleFacing
{
    /// Toward the camera.
    Billboard,
    /// Toward the camera, and drawn out along the way it flies.
    Stretched,
    /// In the object's xz plane, its top toward +z.
    Flat,
};

/// All that decides how a particle system behaves. Times are seconds and angles degrees. A change of what particles
/// start with affects only those born after it.
struct ParticleSettings
{
    bool PlayOnAwake = true;
    bool Loop = false;
    /// Starts as if it had already played once through.
    bool Prewarm = false;
    float Duration = 1.0f;
    float Delay = 0.0f;
    int MaxParticles = 64;
    /// Particles stay behind when the object moves.
    bool WorldSpace = false;

    bool EmissionEnabled = true;
    /// Particles at the start of each pass.
    int Burst = 0;
    /// Later ones: time and count.
    std::vector<Vector2> Bursts;
    /// Per second.
    float Rate = 0.0f;
    /// Per unit that the object travels.
    float RateOverDistance = 0.0f;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0.0f;
    /// Only from the shape's outline.
    bool Shell = false;
    float Angle = 0.0f;
    Vector3 Aim = Axis::Forward;
    Vector3 BoxSize{1.0f};

    Between<float> Lifetime = 0.5f;
    /// A particle stays as it is at the end of its life until the system is stopped.
    bool Hold = false;
    Between<float> Speed;
    Between<float> StartSize = 1.0f;
    Between<float> StartRotation;
    Between<Color> StartColor = Colors::White;

    /// Added to every particle's starting velocity.
    Vector3 Velocity;
    /// Units per second squared, down the world's y; negative for what rises.
    float Gravity = 0.0f;
    /// The share of its speed that a particle loses per second, compounded.
    float Drag = 0.0f;
    /// Degrees per second round the object's y axis.
    float Orbit = 0.0f;
    /// When set, particles in world space bounce off y = 0 and keep this share of their speed.
    std::optional<float> Bounce;
    /// Rotation over lifetime, per second.
    Between<float> Spin;

    // Factors.
    Envelope SizeOverLife = 1.0f;
    Envelope AlphaOverLife = 1.0f;
    Gradient ColorOverLife;

    ParticleFacing Facing = ParticleFacing::Billboard;
    /// Width and height at size 1.
    Vector2 Aspect{1.0f};
    /// The point of the picture that lies at the particle, from its bottom-left corner.
    Vector2 Pivot{0.5f};
    /// A stretched particle is longer by the way it flies in this time.
    float Stretch = 0.04f;
    /// Draws it this much nearer the camera, so that the ground does not cut it.
    float Pull = 0.0f;

    void Describe(Fields& fields);
};

} // namespace Engine
