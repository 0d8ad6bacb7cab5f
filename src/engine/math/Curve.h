#pragma once

#include <vector>

namespace Engine
{

struct Keyframe
{
    float Time = 0.0f;
    float Value = 0.0f;
    /// Slopes, in value per unit of time. An infinite one holds the earlier key's value across the segment.
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A function of time through keyframes, joined by cubic Hermite segments and flat beyond its ends.
class Curve
{
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Ascending in time.
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> m_keys;
};

} // namespace Engine
