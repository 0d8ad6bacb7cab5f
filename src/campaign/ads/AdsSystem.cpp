/*
 * Plays a rewarded video and passes its outcome to the caller's callbacks. TryPlayAd stores the
 * callbacks and starts a routine. Outside the editor the service shows the video and answers
 * through the events that Initialize subscribes to; in the editor the routine calls the same
 * handlers itself. The playing flag rises with the request and falls when the video closes or
 * fails. Separately, FixedUpdate checks at intervals whether the daily counts are due to be
 * cleared.
 */
#include "campaign/ads/AdsSystem.h"

#include "campaign/GameState.h"
#include "campaign/ads/CmdDailyAdsReset.h"
#include "core/layers/Binder.h"
#include "core/layers/EventBus.h"
#include "core/settings/ConfigBuild.h"
#include "core/time/GameTime.h"
#include "engine/runtime/Runtime.h"

namespace App
{

using AdAction = Engine::AnalyticsService::AdAction;

namespace
{

/// The service knows one placement; the game's own ids go only to analytics.
constexpr std::string_view ServicePlacement = "DefaultRewardedVideo";

std::optional<std::string_view> GetAppKey()
{
#ifdef __ANDROID__
    return Config::ConfigBuild::GetActiveBuildConfig().AdMediationAppKeyAndroid;
#else
    return Config::ConfigBuild::GetActiveBuildConfig().AdMediationAppKeyiOS;
#endif
}

void StartService(Engine::AdService& service, const Guid& playerId)
{
    const std::optional<std::string_view> key = GetAppKey();
    // Consent and the user's id are set before Initialize, so that the service starts with both.
    service.SetConsent(true);
    service.SetUserId(playerId.ToString());
    service.Initialize(key);
    if (Config::ConfigApp::IsDevelopmentBuild() && key && !key->empty())
        service.ValidateIntegration();
}

void LogShowFailure(int code)
{
    const Logger& log = *Binder::Log;
    switch (code)
    {
    case 509: return log.Debug("Failed to show Ad: No ads to show.");
    case 520: return log.Error("Failed to show Ad: No internet connection.");
    case 524: return log.Warning("Failed to show Ad: Placement limit reached.");
    case 526: return log.Warning("Failed to show Ad: Ad unit limit reached.");
    default: return log.Error(fmt::format("Failed to show Ad: Unknown error with code {}", code));
    }
}

/// By value, because a callback that asks for the next video replaces itself.
template <typename Function, typename... Args>
void CallIfSet(Function callback, const Args&... args)
{
    if (callback)
        callback(args...);
}

} // namespace

void AdsSystem::Initialize(const Guid& playerId)
{
    // A second call must not subscribe again, or each event would reach the handlers twice and a
    // closed video would call back twice.
    if (m_initialized)
        return;
    Binder::Log->Debug("AdsSystem: Initializing");

    Engine::AdService& service = Engine::Ads();
    StartService(service, playerId);
    service.VideoOpened.Add(this, &AdsSystem::OnVideoOpened);
    service.VideoClosed.Add(this, &AdsSystem::OnVideoClosed);
    service.VideoShowFailed.Add(this, &AdsSystem::OnVideoShowFailed);
    service.AvailabilityChanged.Add(this, &AdsSystem::OnAvailabilityChanged);

    // Asked after subscribing, so that a change in between isn't missed. The editor doesn't use
    // the service to play, so there a video counts as available from the start.
    m_adAvailable = Engine::Runtime::Get().IsEditor() || service.IsRewardedVideoAvailable();
    m_initialized = true;
}

void AdsSystem::OnDestroy()
{
    // Without a completed Initialize there is nothing to unsubscribe. Otherwise the handlers must
    // go, or the service would call into a destroyed component.
    if (!std::exchange(m_initialized, false))
        return;
    Engine::AdService& service = Engine::Ads();
    service.VideoOpened.RemoveAll(this);
    service.VideoClosed.RemoveAll(this);
    service.VideoShowFailed.RemoveAll(this);
    service.AvailabilityChanged.RemoveAll(this);
}

void AdsSystem::TryPlayAd(std::string placementId, Callback opened, Callback closed, FailureCallback showFailed)
{
    // A refused request is dropped silently: none of its callbacks is kept or called, and those of
    // the video that is playing stay in place.
    if (!m_initialized || IsPlayingAd())
        return;
    m_openedCallback = std::move(opened);
    m_closedCallback = std::move(closed);
    m_showFailedCallback = std::move(showFailed);
    // Raised here and not only in OnVideoOpened, so that the time until the video opens counts as
    // playing too.
    m_rewardAdVideoPlaying = true;
    m_playAdRoutine = StartRoutine(PlayAdRoutine(std::move(placementId)));
}

Routine AdsSystem::PlayAdRoutine(std::string placementId)
{
    Binder::Log->Debug(fmt::format("AdSystem: PlayAdRoutine( {} )", placementId));
    // Kept for Track, because the service's events don't bring the game's placement id with them.
    m_activeAdPlacementId = placementId;
    if (!Engine::Runtime::Get().IsEditor())
    {
        Engine::Ads().ShowRewardedVideo(ServicePlacement);
        // The routine is done at this point; the service's events carry the rest, and the playing
        // flag stays up until one of them lowers it.
        co_return;
    }

    // The editor leaves the service out of it: an answer from both would pay the reward twice.
    OnVideoOpened();
    co_yield WaitRealSeconds{MinimumAdDisplayTimeSeconds};
    OnVideoClosed();
}

void AdsSystem::OnVideoOpened()
{
    m_rewardAdVideoPlaying = true;
    Track(AdAction::Show);
    CallIfSet(m_openedCallback);
}

void AdsSystem::OnVideoClosed()
{
    // Lowered before the callback runs, so that the callback can ask for the next video at once.
    // OnVideoShowFailed keeps the same order.
    m_rewardAdVideoPlaying = false;
    Track(AdAction::RewardReceived);
    CallIfSet(m_closedCallback);
}

void AdsSystem::OnVideoShowFailed(const Engine::AdShowError& error)
{
    LogShowFailure(error.Code);
    Track(AdAction::FailedShow);
    m_rewardAdVideoPlaying = false;
    CallIfSet(m_showFailedCallback, error);
}

void AdsSystem::OnAvailabilityChanged(bool available)
{
    Binder::Log->Debug(fmt::format("AdsSystem: Availability changed to {}", available ? "True" : "False"));
    // Stored before the event goes out, so that a listener who asks the system finds the new
    // value.
    m_adAvailable = available;
    Binder::EventBus->AdAvailabilityChanged(available);
}

void AdsSystem::Track(AdAction action) const
{
    Binder::Analytics->NewAdEvent(action, Engine::Ads().NetworkName(), m_activeAdPlacementId);
}

void AdsSystem::FixedUpdate()
{
    // Counts down in fixed steps and restarts from the full interval, so the clock and the profile
    // aren't consulted on every step.
    m_autoRefreshTimer -= Engine::Time::FixedDelta();
    if (m_autoRefreshTimer > 0.0f)
        return;
    m_autoRefreshTimer = AutoRefreshInterval;

    const GameLogic::Player* player = GameLogic::FindLoadedPlayer();
    // 0 means that a reset is due. While no profile is loaded, as during a boot, the check is
    // passed over and comes round again after the next interval.
    if (player && player->Ads.GetSecondsUntilDailyReset(Binder::Time->ServerSynchronizedTime()) == 0)
        GameLogic::CmdDailyAdsReset::Execute();
}

} // namespace App
