/*
 * Turns an object back and forth, one timed leg after another. Each LateUpdate ticks the timer and
 * blends between the two rotations, and m_forward says which of them the leg starts from.
 */
#include "ui/looping/PingPongRotateTransformAnimation.h"

#include "core/math/Easing.h"
#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(PingPongRotateTransformAnimation);

void PingPongRotateTransformAnimation::Describe(Fields& fields)
{
    fields("FromEulerAngles", FromEulerAngles);
    fields("ToEulerAngles", ToEulerAngles);
    fields("Duration", Duration);
}

void PingPongRotateTransformAnimation::LateUpdate()
{
    m_timer.Tick(Engine::Time::Delta());
    const Quaternion start = Engine::Euler(m_forward ? FromEulerAngles : ToEulerAngles);
    const Quaternion end = Engine::Euler(m_forward ? ToEulerAngles : FromEulerAngles);
    // Smoothstep slows the turn at both ends, which softens the reversal.
    GetTransform().SetLocalRotation(
        Engine::Lerp(start, end, App::Easing::Smoothstep(m_timer.GetProgressNormalized01())));

    // The end rotation is already set by now, and the next leg starts from that same one, so the
    // swap causes no jump.
    if (m_timer.IsAtZero())
    {
        m_timer.Reset(Duration);
        m_forward = !m_forward;
    }
}

} // namespace View
