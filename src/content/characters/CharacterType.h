#pragma once

namespace GameLogic
{

/// Decides the controller and the skills that a pooled character is made with.
enum class CharacterType
{
    Player,
    Bot,
};

} // namespace GameLogic
