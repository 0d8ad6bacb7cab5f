/*
 * Moves a rect round a fixed centre, with its angle worked out from the time elapsed since Reset.
 * Awake calls Reset, which takes the rect's current position as the centre.
 */
#include "ui/looping/MoveAlongCircle.h"

#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(MoveAlongCircle);

void MoveAlongCircle::Describe(Fields& fields)
{
    fields("Radius", Radius);
    fields("Frequency", Frequency);
    fields("Offset", Offset);
}

void MoveAlongCircle::Reset()
{
    m_elapsed = 0.0f;
    m_center = RectTm().AnchoredPosition();
    // Puts the rect on the circle at once, so it isn't seen at the centre for a frame.
    Update();
}

void MoveAlongCircle::Update()
{
    const float angle = m_elapsed * Frequency + Offset;
    // Sine drives x and cosine y, so angle 0 is (0, Radius) and a quarter turn is (Radius, 0).
    RectTm().SetAnchoredPosition(m_center + Radius * Vector2(std::sin(angle), std::cos(angle)));
    m_elapsed += Engine::Time::UnscaledDelta();
}

} // namespace View
