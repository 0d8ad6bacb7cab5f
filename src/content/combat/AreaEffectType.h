#pragma once

namespace GameLogic
{

/// A moving zone of damage; its view is stored as "Prefabs/AreaEffects/" and the name.
enum class AreaEffectType
{
    NONE,
    Sawblade,
};

} // namespace GameLogic
