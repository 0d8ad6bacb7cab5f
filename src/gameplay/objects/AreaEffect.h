#pragma once

#include "content/combat/AreaEffectType.h"
#include "core/Prelude.h"
#include "gameplay/room/SpawnCounters.h"

namespace GameLogic
{

class ActiveGameplay;

/// A moving zone, such as a thrown blade. The room only keeps it; whoever spawned it moves it and deals its damage.
class AreaEffect
{
public:
    int Id = 0;
    AreaEffectType Type{};
    // Views draw it between these two.
    Vector3 Position;
    Vector3 NextPosition;
    Vector3 Forward;
    bool ShouldDestroy = false;
    float Radius = 0.0f;
    GameLogic::ActiveGameplay* ActiveGameplay = nullptr;

    void OnSpawn(const Vector3& pos, const Vector3& forward, float radius)
    {
        Id = SpawnCounters::Get().AreaEffects++;
        Position = NextPosition = pos;
        Forward = forward;
        ShouldDestroy = false;
        Radius = radius;
    }

    void RequestDestroy() { ShouldDestroy = true; }
};

} // namespace GameLogic
