#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Lets its object bob, breathe or rock round the pose it was created in, on real time.
class HoverTransformAnimation final : public Component
{
public:
    /// Frequencies are radians a second. Rocking uses the x wave, in degrees.
    struct ParameterSet
    {
        float WaveFrequencyX = 1.0f;
        float WaveOffsetX = 0.0f;
        float WaveAmplitudeX = 4.0f;
        float WaveFrequencyY = 1.5f;
        float WaveOffsetY = 0.0f;
        float WaveAmplitudeY = 8.0f;
        bool Scale = false;
        bool Translate = true;
        bool Rotate = false;
    };

    bool EnableOnAwake = false;
    bool UseAnchoredPosition = false;
    bool UseScaleXForZ = false;
    bool SkipRandomTranslatePhaseOffset = false;

    bool IsHovering() const { return m_hovering; }
    /// Stopping restores the cached pose.
    void SetHovering(bool hovering);

    void LoadParameterSet(const ParameterSet& parameters) { m_waves = parameters; }
    const ParameterSet& GetParameterSet() const { return m_waves; }
    void CacheStartingOrientation();

    /// Null for an object in the world.
    RectTransform* RectTm() const { return m_rectTm.Get(); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    Vector2 Swing(Vector2 phase) const;

    ParameterSet m_waves;
    Handle<RectTransform> m_rectTm;
    Vector3 m_startPosition;
    Vector2 m_startAnchoredPosition;
    Vector3 m_startScale{1.0f};
    Quaternion m_startRotation;
    Vector2 m_translatePhase;
    bool m_hovering = false;
};

} // namespace View
