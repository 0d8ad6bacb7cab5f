/*
 * Redraws a line between two moving transforms every frame. Awake prepares the line renderer and
 * gives it a material of its own, then Update places the points, each pushed off the straight line
 * by Disturbance, and scrolls the texture. Both transforms must be set before the first Update.
 */
#include "ui/looping/AnimatedLineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/renderers/LineRenderer.h"

namespace View
{

REGISTER_COMPONENT(AnimatedLineRenderer);

void AnimatedLineRenderer::Describe(Fields& fields)
{
    fields("StartPoint", StartPoint);
    fields("EndPoint", EndPoint);
    fields("WidthMultiplier", WidthMultiplier);
    fields("TextureLengthScale", TextureLengthScale);
    fields("TextureScrollSpeed", TextureScrollSpeed);
    fields("WaveSize", WaveSize);
    fields("WaveSpeed", WaveSpeed);
    fields("WaveFrequency", WaveFrequency);
    fields("WiggleStrength", WiggleStrength);
}

void AnimatedLineRenderer::Awake()
{
    m_line = &Owner().RequireComponent<Engine::LineRenderer>();
    m_line->SetPositionCount(POINT_COUNT);
    // Update passes world positions, so the line must not apply its object's transform to them
    // again.
    m_line->SetUseWorldSpace(true);
    // The texture scale and offset change every frame. Without a copy, they would change for every
    // other user of the shared material.
    m_line->SetSharedMaterial(m_line->SharedMaterial()->Copy());
    m_line->SetEnabled(true);
}

void AnimatedLineRenderer::Update()
{
    const Vector3 start = StartPoint->Position();
    const Vector3 span = EndPoint->Position() - start;
    // A horizontal direction square to the line. For a vertical line the cross product is zero,
    // which leaves only the upward wave.
    const Vector3 side = Cross(Normalized(span), Axis::Up);
    for (int i = 0; i < POINT_COUNT; ++i)
    {
        // Runs from 0 to 1. With two points it is just 0 and 1, and POINT_COUNT must stay above
        // one or this divides by zero.
        const float along = static_cast<float>(i) / (POINT_COUNT - 1);
        m_line->SetPosition(i, start + span * along + Disturbance(along, side));
    }

    Engine::Material& material = *m_line->SharedMaterial();
    // A span of 14 with a length scale of 7 gives -2: two repeats, mirrored by the minus sign.
    material.SetMainTextureScale({-Length(span) / TextureLengthScale, 1.0f});
    material.SetMainTextureOffset(material.MainTextureOffset() +
                                  Vector2(Engine::Time::Delta() * TextureScrollSpeed, 0.0f));
    m_line->SetWidthMultiplier(WidthMultiplier);
}

Vector3 AnimatedLineRenderer::Disturbance(float along, const Vector3& side) const
{
    // At the golden ratio the two waves never fall into step.
    constexpr float SidewaysRate = 1.618f;

    Vector3 offset(0.0f);
    if (WaveSize > 0.0f)
    {
        // At a WaveFrequency of 1 the far end is Pi ahead of the near one, so it goes up while the
        // other goes down.
        const float angle = Engine::Pi * (2.0f * WaveSpeed * Engine::Time::Now() + WaveFrequency * along);
        offset += (side * std::sin(SidewaysRate * angle) + Axis::Up * std::sin(angle)) * WaveSize;
    }
    if (WiggleStrength > 0.0f)
        offset += Engine::Random().OnUnitSphere() * WiggleStrength;
    return offset;
}

} // namespace View
