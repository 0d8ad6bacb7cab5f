/*
 * Measures animation curves and reshapes them through their keys. Measurements either read the
 * keys directly or sample the curve between them, which also catches bulges that the tangents
 * cause. Edits build a new list of keys and hand it over with one SetKeys call, so until then the
 * curve still answers with its old shape. Several functions depend on that. The first and last
 * keys are taken as the earliest and latest, so keys must be in order of time.
 */
#include "core/extensions/AnimationCurveExtensions.h"

namespace App::AnimationCurveExtensions
{
namespace
{

using Keys = std::vector<Keyframe>;

// Runs `change` on a copy of the keys and then stores it. If `change` throws, as at() does for a
// bad index, the curve stays as it was.
template <typename Change>
void Edit(Curve& curve, Change change)
{
    Keys keys = curve.Keys();
    change(keys);
    curve.SetKeys(std::move(keys));
}

std::ranges::minmax_result<float> SampledRange(const Curve& curve, int steps)
{
    std::vector<float> samples = GetValuesInRange(curve, GetLowestTime(curve), GetHighestTime(curve), steps);
    // GetValuesInRange leaves out the start, so it is added here. This also keeps the list from
    // being empty when `steps` is 0, which minmax requires.
    samples.push_back(curve.Evaluate(GetLowestTime(curve)));
    return std::ranges::minmax(samples);
}

} // namespace

float GetLowestKeyframeValue(const Curve& curve)
{
    return curve.Keys().empty() ? Engine::Infinity : std::ranges::min(curve.Keys(), {}, &Keyframe::Value).Value;
}

float GetHighestKeyframeValue(const Curve& curve)
{
    return curve.Keys().empty() ? Engine::Infinity : std::ranges::max(curve.Keys(), {}, &Keyframe::Value).Value;
}

float GetLowestTime(const Curve& curve)
{
    return curve.Keys().empty() ? Engine::Infinity : Front(curve).Time;
}

float GetHighestTime(const Curve& curve)
{
    return curve.Keys().empty() ? -Engine::Infinity : Back(curve).Time;
}

// Looks at the keys alone, unlike GetValueAmplitude, which samples the curve between them. Without
// keys the result is NaN, from infinity minus infinity.
float GetKeyframeValueAmplitude(const Curve& curve)
{
    return GetHighestKeyframeValue(curve) - GetLowestKeyframeValue(curve);
}

float GetTimeAmplitude(const Curve& curve)
{
    return GetHighestTime(curve) - GetLowestTime(curve);
}

float GetLowestValue(const Curve& curve, int steps)
{
    return SampledRange(curve, steps).min;
}

float GetHighestValue(const Curve& curve, int steps)
{
    return SampledRange(curve, steps).max;
}

float GetValueAmplitude(const Curve& curve, int steps)
{
    return GetHighestValue(curve, steps) - GetLowestValue(curve, steps);
}

// With keys from time 2 to time 6, a `relative` of 0.25 evaluates the curve at time 3.
float GetValueAt(const Curve& curve, float relative)
{
    return curve.Evaluate(Engine::Lerp(GetLowestTime(curve), GetHighestTime(curve), relative));
}

// From 0 to 1 with a count of 4, the samples lie at 0.25, 0.5, 0.75 and 1. A count of 0 or less
// gives an empty list.
std::vector<float> GetValuesInRange(const Curve& curve, float startTime, float endTime, int count)
{
    std::vector<float> samples;
    for (int i = 1; i <= count; ++i)
        samples.push_back(
            curve.Evaluate(startTime + (endTime - startTime) / static_cast<float>(count) * static_cast<float>(i)));
    return samples;
}

Keyframe Front(const Curve& curve)
{
    return curve.Keys().at(0);
}

// Without keys LastIndex is -1, which turns into a huge unsigned index, so at() throws here just
// as it does in Front.
Keyframe Back(const Curve& curve)
{
    return curve.Keys().at(LastIndex(curve));
}

int LastIndex(const Curve& curve)
{
    return static_cast<int>(curve.Keys().size()) - 1;
}

// On a tie the earlier key wins: for keys at 1 and 3, time 2 gives index 0.
int GetNearestKeyframe(const Curve& curve, float time)
{
    const auto gap = [time](const Keyframe& key) { return std::abs(key.Time - time); };
    return static_cast<int>(std::ranges::min_element(curve.Keys(), {}, gap) - curve.Keys().begin());
}

void SetTangents(Curve& curve, int index, float inTangent, float outTangent)
{
    Edit(curve,
         [&](Keys& keys) {
             keys.at(index) = {keys.at(index).Time, keys.at(index).Value, inTangent, outTangent};
         });
}

void SetValue(Curve& curve, int index, float value)
{
    Edit(curve, [&](Keys& keys) { keys.at(index).Value = value; });
}

void SnapKeyToValue(Curve& curve, int key, float value)
{
    SetValue(curve, key, value);
}

void SnapKeyToTime(Curve& curve, int key, float time)
{
    Edit(curve, [&](Keys& keys) { keys.at(key).Time = time; });
}

// The lowest time and value stay fixed while the rest moves away from or towards them. With a
// lowest time of 2 and a time scale of 2, a key at 5 moves to 2 + 3 * 2 = 8.
void ScaleBy(Curve& curve, float timeScale, float valueScale)
{
    const float lowTime = GetLowestTime(curve);
    const float lowValue = GetLowestKeyframeValue(curve);
    Keys keys = curve.Keys();
    for (Keyframe& key : keys)
    {
        // A scale of 1 must not even round.
        if (timeScale != 1.0f)
            key.Time = Engine::LerpUnclamped(lowTime, key.Time, timeScale);
        if (valueScale != 1.0f)
            key.Value = Engine::LerpUnclamped(lowValue, key.Value, valueScale);
    }
    curve.SetKeys(std::move(keys));
}

// Turns the wanted amplitudes into factors: a curve 4 long that should become 2 long is scaled by
// 0.5. The present height comes from sampling in 10 steps, not from the keys. Neither present
// amplitude may be zero, as both are divisors.
void ScaleTo(Curve& curve, float timeAmplitude, float valueAmplitude)
{
    ScaleBy(curve, timeAmplitude / GetTimeAmplitude(curve), valueAmplitude / GetValueAmplitude(curve, 10));
}

// Mirrors the times within the same span, so keys at 1, 2 and 5 end up at 1, 4 and 5. Walking
// backwards keeps them ascending. Each key's tangents swap sides and change sign, because the
// slopes now run the other way.
void Reverse(Curve& curve)
{
    Keys mirrored;
    for (const Keyframe& key : curve.Keys() | std::views::reverse)
        mirrored.push_back(
            {GetHighestTime(curve) - (key.Time - GetLowestTime(curve)), key.Value, -key.OutTangent, -key.InTangent});
    curve.SetKeys(std::move(mirrored));
}

void Append(Curve& curve, std::span<Keyframe> keys)
{
    // The curve is not changed inside this loop, so each key moves by the same amount: after a
    // last key at 3, 0.5 becomes 3.5. The curve needs a key already if any are to be added.
    for (Keyframe& key : keys)
        key.Time += Back(curve).Time;
    Edit(curve, [&](Keys& all) { all.insert(all.end(), keys.begin(), keys.end()); });
}

void ClampValues(Curve& curve, float low, float high, bool clampTangents)
{
    const auto isOutside = [&](float value) { return value > high || value < low; };
    Keys keys = curve.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        keys[i].Value = keys[i].Value > high ? high : std::max(keys[i].Value, low);
        // Samples the segment that ends at key `i` at one third, two thirds and its end. The curve
        // still has its old keys here, so the test sees the shape from before clamping. The first
        // key ends no segment and is skipped.
        if (clampTangents && i > 0 &&
            std::ranges::any_of(GetValuesInRange(curve, keys[i - 1].Time, keys[i].Time, 3), isOutside))
            keys[i - 1].OutTangent = keys[i].InTangent = 0.0f;
    }
    curve.SetKeys(std::move(keys));
}

void RemoveKeys(Curve& curve)
{
    curve.SetKeys({});
}

} // namespace App::AnimationCurveExtensions
