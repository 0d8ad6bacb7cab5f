/*
 * Moves a rect by its velocity each LateUpdate. Awake stores where it began, and once
 * SetAutoResetTimer has been called, the timer's expiry sends it back there.
 */
#include "ui/looping/TranslateMenuTransformAnimation.h"

#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(TranslateMenuTransformAnimation);

void TranslateMenuTransformAnimation::Describe(Fields& fields)
{
    fields("Velocity", Velocity);
}

void TranslateMenuTransformAnimation::Awake()
{
    m_rectTm = &RectTransform::Of(Owner());
    m_startPosition = m_rectTm->AnchoredPosition();
}

void TranslateMenuTransformAnimation::Reset()
{
    // The handle is empty until Awake, so an earlier Reset only restarts the timer.
    if (m_rectTm)
        m_rectTm->SetAnchoredPosition(m_startPosition);
    m_resetTimer.Reset();
}

void TranslateMenuTransformAnimation::LateUpdate()
{
    const float seconds = Engine::Time::UnscaledDelta();
    m_rectTm->SetAnchoredPosition(m_rectTm->AnchoredPosition() + Velocity * seconds);
    // Reset restarts the timer too, which is what makes the return periodic.
    if (m_resetTimer.Tick(seconds))
        Reset();
}

} // namespace View
