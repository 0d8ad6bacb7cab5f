#pragma once

namespace GameLogic
{

/// A stat of the hero that items raise.
enum class CoreStatType
{
    NONE,
    Attack,
    Health,
};

} // namespace GameLogic
