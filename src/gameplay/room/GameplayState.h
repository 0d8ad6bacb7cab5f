#pragma once

namespace GameLogic
{

enum class GameplayState
{
    /// Not yet started, and not ticked.
    UNSPECIFIED,
    StartCeremony,
    /// The only state in which enemies come and the room can be won.
    Action,
    HeroDeath,
    RoundEnd,
    // These two are final.
    Victory,
    Defeat,
};

} // namespace GameLogic
