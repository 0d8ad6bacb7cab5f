#pragma once

#include "core/Prelude.h"

namespace Engine
{
class LineRenderer;
}

namespace View
{

/// Makes its object's line a restless beam between two transforms, with a scrolling texture.
class AnimatedLineRenderer final : public Component
{
public:
    static constexpr int POINT_COUNT = 2;

    Handle<Transform> StartPoint;
    Handle<Transform> EndPoint;
    float WidthMultiplier = 1.0f;
    /// The length of one repeat of the texture.
    float TextureLengthScale = 7.0f;
    float TextureScrollSpeed = 6.0f;
    float WaveSize = 0.5f;
    /// Waves a second.
    float WaveSpeed = 1.0f;
    /// Half waves along the line.
    float WaveFrequency = 1.0f;
    float WiggleStrength = 1.0f;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    Vector3 Disturbance(float along, const Vector3& side) const;

    Handle<Engine::LineRenderer> m_line;
};

} // namespace View
