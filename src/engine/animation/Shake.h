#pragma once

#include "engine/assets/Fields.h"

#include <cstdint>

namespace Engine
{

enum class ShakeType
{
    /// Fades in and straight out again.
    OneShot,
    /// Stays at full strength until it is stopped.
    Sustained,
};

/// How a shake feels. A template gives its fields in place, or the resource path of a file that holds them.
struct ShakeProfile
{
    ShakeType Type = ShakeType::OneShot;
    float Strength = 1.0f;
    /// Changes of direction per second, roughly.
    float Roughness = 10.0f;
    /// Seconds.
    float FadeIn = 0.0f;
    float FadeOut = 0.3f;
    /// The largest offset at strength 1: units, and degrees of pitch, yaw and roll.
    Vector3 PositionInfluence{0.15f, 0.15f, 0.0f};
    Vector3 RotationInfluence{0.0f, 0.0f, 0.5f};
};

template <>
struct FieldCodec<ShakeProfile>
{
    static void Read(ShakeProfile& value, const DataNode& node, const ReadContext&);
};

struct ShakeOffset
{
    Vector3 Position;
    /// Euler degrees.
    Vector3 Rotation;
};

/// One running shake. It starts when it is made.
class ShakeHandle
{
public:
    /// Without a seed, it moves differently after every restart.
    explicit ShakeHandle(const ShakeProfile& profile, std::optional<std::uint32_t> seed = std::nullopt);

    const ShakeProfile& Profile() const { return m_profile; }

    // The profile's values scaled by the fade: 0 once the shake has died away.
    float CurrentStrength() const { return m_profile.Strength * m_fade; }
    float CurrentRoughness() const { return m_profile.Roughness * m_fade; }
    bool IsFinished() const { return m_fadingOut && m_fade == 0.0f; }

    /// Starts again from the beginning.
    void Reset();
    /// Begins the fade-out.
    void Stop() { m_fadingOut = true; }

    ShakeOffset Update(float seconds);

private:
    void AdvanceFade(float seconds);
    Vector3 Wobble(std::uint32_t stream) const;

    ShakeProfile m_profile;
    std::optional<std::uint32_t> m_fixedSeed;
    std::uint32_t m_seed = 0;
    float m_travel = 0.0f;
    float m_fade = 0.0f;
    bool m_fadingOut = false;
};

} // namespace Engine
