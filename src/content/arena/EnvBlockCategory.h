#pragma once

namespace GameLogic
{

/// The kind of place that a block fills. A spawn-point marker's title is one of these names.
enum class EnvBlockCategory
{
    Center,
    Playfield,
    Edge,
    Corner,
    PropSmall,
    PropMediumWide,
    PropMediumSquare,
    PropWide,
    PropLarge,
};

} // namespace GameLogic
