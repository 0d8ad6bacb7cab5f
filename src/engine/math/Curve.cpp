/*
 * Evaluates a value over time from keyframes. The constructor and both factories go through
 * SetKeys, which sorts by time because the binary search in Evaluate depends on that order.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

Curve::Curve(std::vector<Keyframe> keys)
{
    SetKeys(std::move(keys));
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Tangents equal to the chord's slope reduce the cubic to a straight line.
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

void Curve::SetKeys(std::vector<Keyframe> keys)
{
    m_keys = std::move(keys);
    // Stable, so among keys at the same time the last one given supplies the value from that time
    // on.
    std::ranges::stable_sort(m_keys, {}, &Keyframe::Time);
}

float Curve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0.0f;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::Time);
    if (next == m_keys.begin())
        return m_keys.front().Value;
    if (next == m_keys.end())
        return m_keys.back().Value;

    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent))
        return from.Value;

    // Never zero: upper_bound ensures from.Time <= time < to.Time.
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1.0f - t;
    // With flat tangents, going from 0 to 10 gives 1.5625 at t = 0.25.
    return from.Value + (to.Value - from.Value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.OutTangent * rest - to.InTangent * t);
}

} // namespace Engine
