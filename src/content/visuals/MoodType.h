#pragma once

namespace GameLogic
{

/// The lighting of an episode; a row of ConfigMoods.
enum class MoodType
{
    Cave01,
    Cave02,
    Cave03,
    Canyon01,
};

} // namespace GameLogic
