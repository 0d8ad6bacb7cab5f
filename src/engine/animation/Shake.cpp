/*
 * Turns elapsed time into position and rotation offsets that fade in and out. Reset, which the
 * constructor also runs, picks a seed and puts the fade at its start. Update then moves the fade,
 * advances along a noise field and scales two noise samples by the resulting strength.
 */
#include "engine/animation/Shake.h"

#include "engine/animation/Animated.h"
#include "engine/assets/Assets.h"
#include "engine/math/Noise.h"

#include <fmt/format.h>

namespace Engine
{

void FieldCodec<ShakeProfile>::Read(ShakeProfile& value, const DataNode& node, const ReadContext&)
{
    // Failing on this node reports the place that names the profile, before LoadData is asked for
    // it.
    if (node.IsString() && !Assets::Exists(node.AsString(), ".json"))
        node.Fail(fmt::format("there is no shake profile \"{}\"", node.AsString()));

    Fields fields;
    fields("Type", value.Type);
    fields("Strength", value.Strength);
    fields("Roughness", value.Roughness);
    fields("FadeIn", value.FadeIn);
    fields("FadeOut", value.FadeOut);
    fields("PositionInfluence", value.PositionInfluence);
    fields("RotationInfluence", value.RotationInfluence);
    fields.Read(node.IsString() ? Assets::LoadData(node.AsString()) : node, {});
}

ShakeHandle::ShakeHandle(const ShakeProfile& profile, std::optional<std::uint32_t> seed)
    : m_profile(profile), m_fixedSeed(seed)
{
    Reset();
}

void ShakeHandle::Reset()
{
    m_seed = m_fixedSeed ? *m_fixedSeed : AnimationSystem::CosmeticRandom().Next();
    m_travel = 0.0f;
    m_fade = m_profile.FadeIn > 0.0f ? 0.0f : 1.0f;
    m_fadingOut = false;
}

ShakeOffset ShakeHandle::Update(float seconds)
{
    AdvanceFade(seconds);
    m_travel += seconds * m_profile.Roughness;
    const float strength = CurrentStrength();
    return {Wobble(0) * m_profile.PositionInfluence * strength, Wobble(1) * m_profile.RotationInfluence * strength};
}

void ShakeHandle::AdvanceFade(float seconds)
{
    const float duration = m_fadingOut ? m_profile.FadeOut : m_profile.FadeIn;
    // A duration of 0 covers the whole range in one step. With a FadeOut of 0.3, an update of 0.15
    // seconds lowers the fade by half.
    m_fade = MoveTowards(m_fade, m_fadingOut ? 0.0f : 1.0f, duration > 0.0f ? seconds / duration : 1.0f);
    if (m_fade == 1.0f && m_profile.Type == ShakeType::OneShot)
        m_fadingOut = true;
}

Vector3 ShakeHandle::Wobble(std::uint32_t stream) const
{
    // Position and rotation get separate seeds so that they do not move alike.
    const std::uint32_t seed = MixSeeds(m_seed, stream);
    return {Noise({m_travel, 0.0f}, seed), Noise({m_travel + 0.33f, 1.0f}, seed),
            Noise({m_travel + 0.67f, 2.0f}, seed)};
}

} // namespace Engine
