#pragma once

namespace GameLogic
{

/// Why a resource changed. Saved profiles store the numbers and analytics the names, so only append.
enum class RewardContextType
{
    UNSPECIFIED,
    Ad,
    RenewableResource,
    StageEntry,
    StageReward,
    ItemLevelUp,
    Cheat,
};

} // namespace GameLogic
