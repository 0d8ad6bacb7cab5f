#pragma once

namespace GameLogic
{

/// The trajectory of a shot.
enum class ShotType
{
    UNSPECIFIED,
    Direct,
    /// Lobbed at a point on the ground; it touches nothing on the way.
    Arc,
    /// Direct, from two muzzles.
    DirectDual,
};

} // namespace GameLogic
