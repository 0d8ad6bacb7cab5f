/*
 * Advances the frame clocks and deals out fixed steps until they catch up with scaled time.
 */
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Engine
{

void Time::Advance(double realSeconds)
{
    const double scaled = std::min<double>(realSeconds, m_maximumDelta) * m_scale;
    m_unscaledDelta = static_cast<float>(realSeconds);
    m_delta = static_cast<float>(scaled);
    m_unscaledNow += realSeconds;
    m_now += scaled;
    ++m_frameCount;
}

bool Time::TakeFixedStep()
{
    // With 0.05 seconds to cover and steps of 0.02, two are taken and the remaining 0.01 carries
    // over.
    m_inFixedStep = m_fixedNow + m_fixedDelta <= m_now;
    if (m_inFixedStep)
        m_fixedNow += m_fixedDelta;
    return m_inFixedStep;
}

} // namespace Engine
