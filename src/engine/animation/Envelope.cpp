/*
 * Reads how one value runs through a clip and gives it at a fraction of the clip's length. The
 * value is a constant, a curve through keys or a wave, and reading picks the form from the shape
 * of the data. The kinds of curve are made from the same checked list of keys and differ only in
 * their tangents.
 */
#include "engine/animation/Envelope.h"

namespace Engine
{
namespace
{

std::vector<Keyframe> ReadKeys(const DataNode& list)
{
    std::vector<Keyframe> keys;
    ForEachKey(list, [&](float fraction, const DataNode& value) { keys.push_back({fraction, value.AsFloat()}); });
    return keys;
}

float Slope(const Keyframe& from, const Keyframe& to)
{
    // The divisor is not zero, because ForEachKey refuses keys whose fractions do not rise.
    return (to.Value - from.Value) / (to.Time - from.Time);
}

/// The harmonic mean, and flat at a peak, so that the curve never overshoots a key.
float SlopeBetween(float before, float after)
{
    // Slopes 1 and 3 give 1.5. Past the test both have the same sign, so their sum is not 0.
    return before * after <= 0.0f ? 0.0f : 2.0f * before * after / (before + after);
}

Curve JoinStraight(std::vector<Keyframe> keys)
{
    for (std::size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].OutTangent = keys[i].InTangent = Slope(keys[i - 1], keys[i]);
    return Curve(std::move(keys));
}

Curve JoinInSteps(std::vector<Keyframe> keys)
{
    for (Keyframe& key : keys)
        key.InTangent = key.OutTangent = Infinity;
    return Curve(std::move(keys));
}

Curve JoinSmoothly(std::vector<Keyframe> keys, bool cyclic)
{
    // Afterwards each inner key's tangents hold the slopes on its two sides, which the loop then
    // averages.
    keys = JoinStraight(std::move(keys)).Keys();
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].InTangent = keys[i].OutTangent = SlopeBetween(keys[i].InTangent, keys[i].OutTangent);
    // Where a loop's ends meet in value, the seam is smoothed like an inner key.
    if (cyclic && keys.front().Value == keys.back().Value)
        keys.front().OutTangent = keys.back().InTangent = SlopeBetween(keys.back().InTangent, keys.front().OutTangent);
    return Curve(std::move(keys));
}

} // namespace

void ForEachKey(const DataNode& list, const std::function<void(float, const DataNode&)>& add)
{
    const std::vector<DataNode>& items = list.Items();
    if (items.size() < 2)
        list.Fail("expected at least two keys");

    float previous = -Infinity;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const DataNode& item = items[i];
        const bool isPair = item.IsArray() && item.Items().size() == 2;
        // A plain item stands by its place in the list, even beside pairs: the second of five is
        // at 0.25.
        const float evenShare = static_cast<float>(i) / static_cast<float>(items.size() - 1);
        const float fraction = isPair ? item.Items()[0].AsFloat() : evenShare;
        if (fraction <= previous || fraction != Clamp01(fraction))
            list.Fail("the keys' fractions must rise, from 0 to 1");
        add(fraction, isPair ? item.Items()[1] : item);
        previous = fraction;
    }
}

Envelope Envelope::Read(const DataNode& node, bool cyclic)
{
    Envelope envelope;
    if (node.IsNumber())
        envelope.m_base = node.AsFloat();
    else if (node.IsArray())
        envelope.m_keys = JoinSmoothly(ReadKeys(node), cyclic);
    else if (const DataNode* straight = node.Find("Linear"))
        envelope.m_keys = JoinStraight(ReadKeys(*straight));
    else if (const DataNode* steps = node.Find("Step"))
        envelope.m_keys = JoinInSteps(ReadKeys(*steps));
    else
    {
        // The key names the wave and its number is the amplitude; without Spin or Hop it is a
        // sine.
        envelope.m_wave = node.Find("Spin") ? Wave::Ramp : (node.Find("Hop") ? Wave::Hop : Wave::Sine);
        Fields fields;
        for (const std::string_view wave : {"Sine", "Hop", "Spin"})
            fields(wave, envelope.m_amplitude);
        fields("Cycles", envelope.m_cycles);
        fields("Phase", envelope.m_phase);
        fields("Base", envelope.m_base);
        fields.Read(node, {});
    }
    return envelope;
}

float Envelope::At(float fraction) const
{
    const float cycles = fraction * m_cycles + m_phase;
    switch (m_wave)
    {
    case Wave::Sine: return m_base + m_amplitude * std::sin(cycles * 2.0f * Pi);
    case Wave::Hop: return m_base + m_amplitude * std::abs(std::sin(cycles * Pi));
    // In degrees: amplitude 1 at half a cycle adds 180. It does not wrap, so later cycles go on
    // adding whole turns.
    case Wave::Ramp: return m_base + m_amplitude * cycles * 360.0f;
    case Wave::None: break;
    }
    // A constant is held in the base, so a curve that was not set must evaluate to 0.
    return m_base + m_keys.Evaluate(fraction);
}

} // namespace Engine
