#pragma once

namespace GameLogic
{

/// A character model; its stored template is "Prefabs/Characters/" and the name.
enum class CharacterPrefab
{
    Boss001Nexus,
    Boss002Blast,
    Boss003Gripper,
    Boss004Tanker,
    Elite001Bot,
    Elite002Hermit,
    Elite003Boxy,
    Elite004Metal,
    Hero001,
    Minion000Grid,
    Minion001Bot,
    Minion002Hermit,
    Minion003Boxy,
    Minion004Metal,
    MeleeBot001,
    MeleeBot00_Instanced,
    MeleeBot002,
};

} // namespace GameLogic
