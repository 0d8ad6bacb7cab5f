/*
 * Averages the frame rates of about half a second of scaled time and writes the mean to the text
 * as a whole number. Update gathers one rate per frame and starts over after showing them.
 */
#include "ui/widgets/FpsCounter.h"

#include "core/containers/LangUtil.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"

namespace View
{

REGISTER_COMPONENT(FpsCounter);

void FpsCounter::Describe(Fields& fields)
{
    fields("Text", Text);
}

void FpsCounter::Update()
{
    const float seconds = Engine::Time::Delta();
    // A frame without a delta, as in a pause, would divide by zero below.
    if (seconds <= 0.0f)
        return;
    m_timer -= seconds;
    // The scale cancels out of the delta: at double speed a frame of 1/60 s has a delta of 1/30,
    // and 2 / (1/30) is 60 again.
    m_rateSum += Engine::Time::Scale() / seconds;
    ++m_frames;
    if (m_timer > 0.0f)
        return;

    Text->SetText(App::LangUtil::TryGetGarbageFreeString(static_cast<int>(m_rateSum / static_cast<float>(m_frames))));
    m_rateSum = 0.0f;
    m_frames = 0;
    m_timer = UpdateInterval;
}

} // namespace View
