#pragma once

namespace GameLogic
{

/// Basic powerups stack; unique ones are picked once each and form chains of levels.
enum class PowerupCategory
{
    Basic,
    Unique,
};

} // namespace GameLogic
