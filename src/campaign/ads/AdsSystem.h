#pragma once

#include "core/Prelude.h"
#include "core/data/Guid.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"

#include <functional>
#include <string>

namespace App
{

/// Plays rewarded videos, one at a time, and starts the profile's new day of them when that is due.
/// Whether the player may watch one is the profile's business, and paying the reward is the caller's.
class AdsSystem final : public Component
{
public:
    static constexpr std::string_view FullName = "App.AdsSystem";
    /// Seconds between looks at the daily reset.
    static constexpr float AutoRefreshInterval = 0.5f;
    /// The length of the video that the editor pretends to show.
    static constexpr float MinimumAdDisplayTimeSeconds = 3.0f;

    using Callback = std::function<void()>;
    using FailureCallback = std::function<void(const Engine::AdShowError&)>;

    /// Only the first call counts.
    void Initialize(const Guid& playerId);

    bool IsAdAvailable() const { return m_initialized && m_adAvailable; }
    /// From the request until the video has closed or failed.
    bool IsPlayingAd() const { return m_rewardAdVideoPlaying || m_playAdRoutine.IsRunning(); }
    bool CanPlayAd() const { return IsAdAvailable() && !IsPlayingAd(); }

    /// Does nothing while another is playing, or before Initialize. A video that closes has earned its reward.
    /// Any of the callbacks may be empty.
    void TryPlayAd(std::string placementId, Callback opened, Callback closed, FailureCallback showFailed);

    /// That of the latest video; empty before the first.
    const std::string& ActiveAdPlacementId() const { return m_activeAdPlacementId; }

    void FixedUpdate() override;

private:
    void OnDestroy() override;

    Routine PlayAdRoutine(std::string placementId);
    void OnVideoOpened();
    void OnVideoClosed();
    void OnVideoShowFailed(const Engine::AdShowError& error);
    void OnAvailabilityChanged(bool available);
    void Track(Engine::AnalyticsService::AdAction action) const;

    Callback m_openedCallback;
    Callback m_closedCallback;
    FailureCallback m_showFailedCallback;
    std::string m_activeAdPlacementId;
    bool m_initialized = false;
    bool m_adAvailable = false;
    bool m_rewardAdVideoPlaying = false;
    RoutineHandle m_playAdRoutine;
    float m_autoRefreshTimer = 0.0f;
};

} // namespace App
