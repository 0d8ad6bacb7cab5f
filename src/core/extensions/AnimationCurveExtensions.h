#pragma once

#include "core/Prelude.h"

/// Measuring and reshaping curves. An index must name a key.
namespace App::AnimationCurveExtensions
{

using Engine::Keyframe;

// Without keys the first three are infinity and GetHighestTime is minus infinity.
float GetLowestKeyframeValue(const Curve& curve);
float GetHighestKeyframeValue(const Curve& curve);
float GetLowestTime(const Curve& curve);
float GetHighestTime(const Curve& curve);
float GetKeyframeValueAmplitude(const Curve& curve);
float GetTimeAmplitude(const Curve& curve);

// Of `steps` + 1 samples from the first key to the last.
float GetLowestValue(const Curve& curve, int steps);
float GetHighestValue(const Curve& curve, int steps);
float GetValueAmplitude(const Curve& curve, int steps);

/// `relative` runs from 0 at the first key to 1 at the last, and is clamped.
float GetValueAt(const Curve& curve, float relative);
/// The first sample lies one step after `startTime`, the last at `endTime`.
std::vector<float> GetValuesInRange(const Curve& curve, float startTime, float endTime, int count);

Keyframe Front(const Curve& curve);
Keyframe Back(const Curve& curve);
int LastIndex(const Curve& curve);
/// 0 without keys.
int GetNearestKeyframe(const Curve& curve, float time);

void SetTangents(Curve& curve, int index, float inTangent, float outTangent);
void SetValue(Curve& curve, int index, float value);
void SnapKeyToValue(Curve& curve, int key, float value);
void SnapKeyToTime(Curve& curve, int key, float time);

/// About the lowest key time and value; tangents stay as they are.
void ScaleBy(Curve& curve, float timeScale, float valueScale);
void ScaleTo(Curve& curve, float timeAmplitude, float valueAmplitude);
void Reverse(Curve& curve);
/// The keys' times count from the curve's last key, and are moved on accordingly for the caller too.
void Append(Curve& curve, std::span<Keyframe> keys);
/// With `clampTangents`, a segment that bulges out of the range gets flat ends.
void ClampValues(Curve& curve, float low, float high, bool clampTangents);
void RemoveKeys(Curve& curve);

} // namespace App::AnimationCurveExtensions
