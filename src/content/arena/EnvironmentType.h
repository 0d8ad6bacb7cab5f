#pragma once

namespace GameLogic
{

/// The setting of an arena; its stored template is "Prefabs/Environments/" and the name.
enum class EnvironmentType
{
    Cave,
    Canyon,
};

} // namespace GameLogic
