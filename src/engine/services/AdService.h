#pragma once

#include "engine/runtime/System.h"
#include "engine/scene/Event.h"

#include <optional>
#include <string>

namespace Engine
{

struct AdShowError
{
    int Code = 0;
    std::string Description;
};

/// Shows rewarded videos. Its notices come on a later frame, never inside the call that caused them.
class AdService : public System
{
public:
    virtual std::string_view NetworkName() const = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(std::string userId) = 0;
    /// The key is a secret: never log it.
    virtual void Initialize(std::optional<std::string_view> appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Event<> VideoOpened;
    Event<> VideoClosed;
    Event<const AdShowError&> VideoShowFailed;
    Event<bool> AvailabilityChanged;
};

/// Pretends: a video opens on the next frame and closes three real seconds later.
class LocalAds final : public AdService
{
public:
    static constexpr float VideoSeconds = 3.0f;

    std::string_view NetworkName() const override { return "local"; }
    void SetConsent(bool consent) override { m_consent = consent; }
    void SetUserId(std::string userId) override { m_userId = std::move(userId); }
    void Initialize(std::optional<std::string_view>) override { m_initialized = true; }
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override { return m_available; }
    void ShowRewardedVideo(std::string_view) override { m_requested = true; }
    void OnApplicationPause(bool paused) override { m_paused = paused; }

    /// Nothing while no video is on screen.
    std::optional<float> SecondsLeft() const { return m_secondsLeft; }

    // For tests.
    void SetAvailable(bool available) { m_willBeAvailable = available; }
    void FailNextShow(AdShowError error) { m_nextFailure = std::move(error); }

private:
    void BeginFrame() override;
    void AnswerRequest();

    std::string m_userId;
    std::optional<AdShowError> m_nextFailure;
    std::optional<float> m_secondsLeft;
    bool m_consent = false;
    bool m_initialized = false;
    bool m_available = true;
    bool m_willBeAvailable = true;
    bool m_requested = false;
    bool m_paused = false;
};

/// The service of this build.
inline AdService& Ads()
{
    return GetSystem<LocalAds>();
}

} // namespace Engine
