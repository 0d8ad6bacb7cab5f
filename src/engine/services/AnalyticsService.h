/*
 * Defines the interface through which the game reports resource, progression, design and ad
 * events, and an implementation that logs them locally. The game calls Initialize first and then
 * one method per event; the local methods all funnel into one private writer. Custom fields hold
 * string views, which own no text, so the caller must keep the names and values alive during the
 * call.
 */
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine
{

/// Takes the game's analytics events.
class AnalyticsService : public Component
{
public:
    enum class ResourceFlow
    {
        Source,
        Sink,
    };

    enum class ProgressionStatus
    {
        Start,
        Complete,
        Fail,
    };

    enum class AdAction
    {
        Show,
        RewardReceived,
        FailedShow,
    };

    using CustomFields = std::vector<std::pair<std::string_view, std::variant<std::int64_t, std::string_view>>>;

    // Belongs before the first event: the local version deletes the existing log here, along with
    // anything already recorded.
    virtual void Initialize() = 0;
    // The local version rounds the amount to a whole number, so fractions are lost in its log.
    virtual void NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                  std::string_view itemId) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression,
                                     const CustomFields& fields) = 0;
    virtual void NewDesignEvent(std::string_view name, const CustomFields& fields) = 0;
    /// About a rewarded video.
    virtual void NewAdEvent(AdAction action, std::string_view network, std::string_view placement) = 0;
};

/// Writes this run's events to analytics.jsonl in the log folder, one JSON object a line. Nothing leaves the machine.
class LocalAnalytics final : public AnalyticsService
{
public:
    static constexpr std::string_view FullName = "Engine.LocalAnalytics";

    void Initialize() override;
    void NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override;
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression,
                             const CustomFields& fields) override;
    void NewDesignEvent(std::string_view name, const CustomFields& fields) override;
    void NewAdEvent(AdAction action, std::string_view network, std::string_view placement) override;

private:
    // Static because it uses no state of the object; the target file is found anew through the
    // data folder on each call.
    static void Record(CustomFields fields, const CustomFields& more = {});
};

} // namespace Engine
