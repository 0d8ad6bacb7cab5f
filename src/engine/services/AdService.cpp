/*
 * Imitates rewarded videos: calls just store what was asked, and BeginFrame turns that into
 * events, updating availability first so that a pending request is judged by the new value.
 */
#include "engine/services/AdService.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

#include <utility>

namespace Engine
{

void LocalAds::ValidateIntegration()
{
    if (!m_initialized || !m_consent || m_userId.empty())
        Log::Warning("The ad service lacks its key, the user's consent or the user's id.");
}

void LocalAds::BeginFrame()
{
    if (std::exchange(m_available, m_willBeAvailable) != m_willBeAvailable)
        AvailabilityChanged.Raise(m_available);

    // A request and the countdown exclude each other within a frame, so a video's time starts
    // running on the frame after it opens.
    if (std::exchange(m_requested, false))
        AnswerRequest();
    else if (m_secondsLeft && !m_paused && (*m_secondsLeft -= Time::UnscaledDelta()) <= 0.0f)
    {
        m_secondsLeft.reset();
        VideoClosed.Raise();
    }
}

void LocalAds::AnswerRequest()
{
    if (const std::optional<AdShowError> failure = std::exchange(m_nextFailure, std::nullopt))
        return VideoShowFailed.Raise(*failure);
    if (!m_available)
        return VideoShowFailed.Raise({509, "No ads to show"});
    m_secondsLeft = VideoSeconds;
    VideoOpened.Raise();
}

} // namespace Engine
