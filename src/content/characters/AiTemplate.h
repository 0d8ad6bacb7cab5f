#pragma once

#include "core/random/MinMax.h"

#include <optional>

namespace GameLogic
{

enum class MovementPatternType
{
    None,
    RushToAttackRange,
    Surround,
    StandStill,
    Sidestep,
    Backtrack,
    Flank,
    RandomMovement,
};

/// How an enemy places itself while it has a target.
struct MovementPattern
{
    MovementPatternType Type = MovementPatternType::None;
    /// The distance kept from the target is drawn between these two, which may come in either order.
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;
    /// Seconds between path requests.
    App::MinMax RepathInterval{1.0f, 1.5f};
    /// Seconds between side moves; a maximum of 0 means none.
    App::MinMax AdjustInterval{};
};

/// One enemy behaviour.
struct AiTemplate
{
    /// The fraction of a wait between attacks that passes before the first attack; 0 means no wait.
    float InitialAttackWaitTimePct = 0.0f;
    std::optional<GameLogic::MovementPattern> MovementPattern;
};

} // namespace GameLogic
