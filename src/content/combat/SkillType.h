#pragma once

namespace GameLogic
{

/// An active ability. DashAttack is the lunge of a melee bot; the others are the hero's.
enum class SkillType
{
    NONE,
    Barrage,
    Dash,
    Sawblade,
    DashAttack,
};

} // namespace GameLogic
