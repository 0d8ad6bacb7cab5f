#pragma once

#include "engine/assets/Fields.h"
#include "engine/math/Curve.h"

namespace Engine
{

/// A number that changes as something runs from 0 to 1: a track of a clip, a particle's size over its life.
///
///     3                             constant
///     [0, 30, 0]                    evenly spaced keys, joined smoothly and without overshoot
///     [[0, 0], [0.1, 30], [1, 0]]   keys at given fractions
///     {"Linear": keys}, {"Step": keys}
///     {"Sine": amplitude, "Cycles": 1, "Phase": 0, "Base": 0}    the phase is a fraction of a cycle
///     {"Hop": height, ...}          the same, folded upward: one bounce a cycle
///     {"Spin": turns, "Base": 0}    degrees that grow steadily
class Envelope
{
public:
    Envelope(float constant = 0.0f) : m_base(constant) {}

    /// With `cyclic`, keys that end where they began pass smoothly through the seam.
    static Envelope Read(const DataNode& node, bool cyclic);

    float At(float fraction) const;

private:
    enum class Wave
    {
        None,
        Sine,
        Hop,
        Ramp,
    };

    Curve m_keys;
    Wave m_wave = Wave::None;
    float m_base = 0.0f;
    float m_amplitude = 0.0f;
    float m_cycles = 1.0f;
    float m_phase = 0.0f;
};

template <>
struct FieldCodec<Envelope>
{
    static void Read(Envelope& value, const DataNode& node, const ReadContext&) { value = Envelope::Read(node, false); }
};

/// Calls `add(fraction, valueNode)` for each of a list's keys, which are plain values or [fraction, value] pairs.
void ForEachKey(const DataNode& list, const std::function<void(float, const DataNode&)>& add);

} // namespace Engine
