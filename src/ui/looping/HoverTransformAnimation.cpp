/*
 * Adds sine waves to a cached rest pose. Awake caches the pose and draws random phases, and Update
 * rebuilds position, scale and rotation from that pose while hovering is on. As each value is
 * computed from the rest pose and not from the last frame, no error builds up. Turning hovering
 * off puts the cached pose back.
 */
#include "ui/looping/HoverTransformAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace View
{

REGISTER_COMPONENT(HoverTransformAnimation);

void HoverTransformAnimation::Describe(Fields& fields)
{
    fields("WaveFrequencyX", m_waves.WaveFrequencyX);
    fields("WaveOffsetX", m_waves.WaveOffsetX);
    fields("WaveAmplitudeX", m_waves.WaveAmplitudeX);
    fields("WaveFrequencyY", m_waves.WaveFrequencyY);
    fields("WaveOffsetY", m_waves.WaveOffsetY);
    fields("WaveAmplitudeY", m_waves.WaveAmplitudeY);
    fields("Scale", m_waves.Scale);
    fields("Translate", m_waves.Translate);
    fields("Rotate", m_waves.Rotate);
    fields("EnableOnAwake", EnableOnAwake);
    fields("UseAnchoredPosition", UseAnchoredPosition);
    fields("UseScaleXForZ", UseScaleXForZ);
    fields("SkipRandomTranslatePhaseOffset", SkipRandomTranslatePhaseOffset);
}

void HoverTransformAnimation::Awake()
{
    CacheStartingOrientation();
    if (!SkipRandomTranslatePhaseOffset)
    {
        // A random phase keeps neighbouring objects from bobbing in step.
        m_translatePhase.x = Engine::Random().Range(0.0f, Engine::Pi);
        m_translatePhase.y = Engine::Random().Range(0.0f, Engine::Pi);
    }
    // Hovering that was switched on before Awake stays on.
    m_hovering = m_hovering || EnableOnAwake;
}

// Whatever pose the object has now becomes its rest pose. Called in mid-swing, it takes the
// displaced pose, and later swings centre on that.
void HoverTransformAnimation::CacheStartingOrientation()
{
    m_rectTm = Owner().GetComponent<RectTransform>();
    m_startPosition = GetTransform().LocalPosition();
    m_startScale = GetTransform().LocalScale();
    m_startRotation = GetTransform().LocalRotation();
    if (m_rectTm)
        m_startAnchoredPosition = m_rectTm->AnchoredPosition();
}

void HoverTransformAnimation::SetHovering(bool hovering)
{
    m_hovering = hovering;
    // Starting doesn't cache the pose again, so an object moved since then swings round its old
    // place.
    if (hovering)
        return;
    GetTransform().SetLocalPose(m_startPosition, m_startRotation, m_startScale);
    // The window may have been resized since, which moves the anchors.
    if (UseAnchoredPosition && m_rectTm)
        m_rectTm->SetAnchoredPosition(m_startAnchoredPosition);
}

Vector2 HoverTransformAnimation::Swing(Vector2 phase) const
{
    const float now = Engine::Time::UnscaledNow();
    // Each axis stays within its amplitude: with the defaults, 4 units either side in x and 8 in
    // y.
    return {m_waves.WaveAmplitudeX * std::sin(now * m_waves.WaveFrequencyX + phase.x + m_waves.WaveOffsetX),
            m_waves.WaveAmplitudeY * std::sin(now * m_waves.WaveFrequencyY + phase.y + m_waves.WaveOffsetY)};
}

void HoverTransformAnimation::Update()
{
    if (!m_hovering)
        return;

    if (m_waves.Translate && UseAnchoredPosition)
        m_rectTm->SetAnchoredPosition(m_startAnchoredPosition + Swing(m_translatePhase));
    else if (m_waves.Translate)
        GetTransform().SetLocalPosition(m_startPosition + Vector3(Swing(m_translatePhase), 0.0f));

    // The random phase applies to translation alone. Scale and rotation share this swing, so they
    // keep step with each other and between objects with equal waves.
    const Vector2 swing = Swing(Vector2(0.0f));
    if (m_waves.Scale)
    {
        // The wave is added, not multiplied: a start scale of 1 with an amplitude of 0.1 runs from
        // 0.9 to 1.1.
        const Vector2 scale = Vector2(m_startScale) + swing;
        GetTransform().SetLocalScale({scale, UseScaleXForZ ? scale.x : m_startScale.z});
    }
    if (m_waves.Rotate)
        GetTransform().SetLocalRotation(m_startRotation * Engine::Euler(0.0f, 0.0f, swing.x));
}

} // namespace View
