/*
 * Looks up colours along a gradient, reads its keys from data, and ties each particle setting to
 * the field name that data uses for it.
 */
#include "engine/particles/ParticleSettings.h"

namespace Engine
{

Color Gradient::At(float fraction) const
{
    if (Keys.empty())
        return Colors::White;
    // Finds the first key beyond the fraction, which needs keys in rising order. With keys at 0,
    // 0.5 and 1, a fraction of 0.25 lies half way between the first two. Before the first key or
    // after the last, both ends are that same key.
    const auto next = std::ranges::upper_bound(Keys, fraction, {}, &std::pair<float, Color>::first);
    const auto& [fromFraction, from] = next == Keys.begin() ? *next : *std::prev(next);
    const auto& [toFraction, to] = next == Keys.end() ? Keys.back() : *next;
    return Lerp(from, to, InverseLerp(fromFraction, toFraction, fraction));
}

void FieldCodec<Gradient>::Read(Gradient& value, const DataNode& node, const ReadContext&)
{
    // What is read replaces the earlier keys instead of adding to them.
    value.Keys.clear();
    ForEachKey(node,
               [&](float fraction, const DataNode& key) { value.Keys.emplace_back(fraction, ReadAs<Color>(key)); });
}

void ParticleSettings::Describe(Fields& fields)
{
    fields("PlayOnAwake", PlayOnAwake);
    fields("Loop", Loop);
    fields("Prewarm", Prewarm);
    fields("Duration", Duration);
    fields("Delay", Delay);
    fields("MaxParticles", MaxParticles);
    fields("WorldSpace", WorldSpace);

    fields("EmissionEnabled", EmissionEnabled);
    fields("Burst", Burst);
    fields("Bursts", Bursts);
    fields("Rate", Rate);
    fields("RateOverDistance", RateOverDistance);

    fields("Shape", Shape);
    fields("Radius", Radius);
    fields("Shell", Shell);
    fields("Angle", Angle);
    fields("Aim", Aim);
    fields("BoxSize", BoxSize);

    fields("Lifetime", Lifetime);
    fields("Hold", Hold);
    fields("Speed", Speed);
    // Size, Rotation and Color fill the members that begin with Start; the values over a
    // particle's life have fields of their own below.
    fields("Size", StartSize);
    fields("Rotation", StartRotation);
    fields("Color", StartColor);

    fields("Velocity", Velocity);
    fields("Gravity", Gravity);
    fields("Drag", Drag);
    fields("Orbit", Orbit);
    fields("Bounce", Bounce);
    fields("Spin", Spin);

    fields("SizeOverLife", SizeOverLife);
    fields("AlphaOverLife", AlphaOverLife);
    fields("ColorOverLife", ColorOverLife);

    fields("Facing", Facing);
    fields("Aspect", Aspect);
    fields("Pivot", Pivot);
    fields("Stretch", Stretch);
    fields("Pull", Pull);
}

} // namespace Engine
