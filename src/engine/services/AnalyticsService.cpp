/*
 * Turns analytics events into lines of JSON appended to one log file. Each event method passes its
 * identifying fields first and the rest second, and Record joins them in that order. Without a log
 * folder nothing is written or removed.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/assets/DataNode.h"
#include "engine/assets/EnumNames.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

constexpr std::string_view FileName = "analytics.jsonl";

} // namespace

void LocalAnalytics::Initialize()
{
    // The error code overload keeps a failed removal from throwing.
    if (std::error_code ignored; !DataFolder::Logs().empty())
        std::filesystem::remove(DataFolder::Logs() / FileName, ignored);
}

void LocalAnalytics::NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view itemId)
{
    // Fields hold whole numbers or text, so the amount is rounded, halves away from zero: 2.5 is
    // written as 3.
    Record({{"event", "resource"}, {"flow", EnumName(flow)}, {"currency", currency}},
           {{"amount", std::int64_t{std::llround(amount)}}, {"item_type", itemType}, {"item_id", itemId}});
}

void LocalAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression,
                                         const CustomFields& fields)
{
    Record({{"event", "progression"}, {"status", EnumName(status)}, {"progression", progression}}, fields);
}

void LocalAnalytics::NewDesignEvent(std::string_view name, const CustomFields& fields)
{
    Record({{"event", "design"}, {"name", name}}, fields);
}

void LocalAnalytics::NewAdEvent(AdAction action, std::string_view network, std::string_view placement)
{
    Record({{"event", "ad"}, {"action", EnumName(action)}, {"type", "RewardedVideo"}},
           {{"network", network}, {"placement", placement}});
}

// The first list is taken by value because the second is appended to it. The views in both are
// read before the call returns.
void LocalAnalytics::Record(CustomFields fields, const CustomFields& more)
{
    if (DataFolder::Logs().empty())
        return;
    fields.insert(fields.end(), more.begin(), more.end());
    std::vector<std::string> members;
    for (const auto& [name, value] : fields)
    {
        const auto* text = std::get_if<std::string_view>(&value);
        members.push_back(QuoteJson(name) + ':' +
                          (text ? QuoteJson(*text) : std::to_string(std::get<std::int64_t>(value))));
    }
    // Doubled braces print as one, so the members end up inside a single pair:
    // {"event":"design","name":"x"}.
    Files::Append(DataFolder::Logs() / FileName, fmt::format("{{{}}}\n", fmt::join(members, ",")));
}

} // namespace Engine
