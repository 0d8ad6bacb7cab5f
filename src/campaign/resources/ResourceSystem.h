#pragma once

#include "content/economy/ResourceType.h"
#include "core/Prelude.h"

#include <cstdint>
#include <vector>

namespace GameLogic
{

/// Lets renewable resources grow with the clock. It looks twice a second of real time, paused or not.
class ResourceSystem final : public Component
{
public:
    static constexpr std::string_view FullName = "GameLogic.ResourceSystem";

    /// Collects what has grown while the game was closed. The profile must be loaded.
    void Initialize();

    /// Seconds until the next unit is due; 0 when it is overdue.
    std::int64_t GetSecondsToNextRefresh(ResourceType type) const;
    /// 0 at the regeneration cap or above.
    std::int64_t GetSecondsToReachRegenerationCap(ResourceType type) const;

    /// A unit is due, and there is room for it.
    bool ShouldTryRefresh(ResourceType type) const;

    void FixedUpdate() override;

private:
    std::vector<ResourceType> m_renewableResourceTypes;
    float m_lastRefreshTimestamp = -15.0f;
};

} // namespace GameLogic
