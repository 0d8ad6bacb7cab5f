/*
 * Times the fixed step of a real game room filled with enemies. The host, runtime and services
 * come first, then the room and its hero, then the enemies, and a long warm-up runs before
 * anything is counted. One shared step function feeds the hero's input and runs a frame, so
 * warm-up and measurement do the same work.
 */
#include "benchmarks/AllocationCounter.h"
#include "content/ConfigGameplay.h"
#include "content/characters/CharacterId.h"
#include "engine/math/Random.h"
#include "engine/runtime/HeadlessHost.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/locomotion/PlayerCharacterControllerView.h"
#include "support/FixtureArena.h"
#include "support/GameLogicServices.h"

#include <benchmark/benchmark.h>

namespace GameLogic
{
namespace
{

/// One fixed step with so many enemies, half of them chasing and half shooting, round a hero who runs in a circle and
/// shoots back. Nobody dies, so the number holds.
void RoomStep(benchmark::State& state)
{
    Engine::HeadlessHost host;
    // Makes a frame exactly as long as a fixed step, so that one RunFrame stands for one step.
    host.FrameSeconds = Config::ConfigApp::FixedDeltaTime;
    Engine::Runtime runtime(host);
    const AppServices app(Config::BuildType::Development);
    const GameLogicServices gameLogic;
    Config::ConfigApp::CheatHeroDamageImmunity = true;

    RoomAssembly assembly({}, *App::Binder::EngineRandom);
    ActiveGameplay& room = StartRoom(assembly, BuildFixtureArena());
    Engine::CreateObject("Driver").AddComponent<View::PlayerCharacterControllerView>().Initialize(*room.MainHero);

    const std::array kinds{CharacterId::Minion000Grid, CharacterId::Minion001Bot, CharacterId::MeleeBot001,
                           CharacterId::Minion002Hermit};
    for (int i = 0; i < state.range(); ++i)
    {
        const Vector2 spot = Engine::Random().InsideUnitCircle() * 20.0f;
        // A random spot may lie where nobody can walk, so it is moved to the nearest walkable
        // point before anyone is placed there.
        const Vector3 place = room.AdjustToNearestWalkableGraphPoint({spot.x, 0.0f, spot.y});
        room.SpawnCharacter(kinds[i % kinds.size()], Config::ConfigGameplay::EnemyTeam, place, {}, nullptr, false, 0)
            .CurrentHp = 1'000'000'000;
    }

    float heading = 0.0f;
    const auto step = [&]
    {
        // At 2 degrees a step the hero turns full circle in 180 steps.
        Binder::GameplaySystem->PlayerInputMoveVector = Engine::Euler(0.0f, heading += 2.0f, 0.0f) * Axis::Forward;
        runtime.RunFrame();
    };
    for (int warmUp = 0; warmUp < 1000; ++warmUp)
        step();

    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        step();
    const std::size_t allocations = AllocationCount() - allocationsBefore;

    using benchmark::Counter;
    state.counters["allocations"] = static_cast<double>(allocations);
    // The flags multiply by the iterations, divide by the time and turn the result over, which
    // leaves seconds per enemy and step: 2 ms for 1000 enemies shows as 2 microseconds.
    state.counters["per_enemy"] =
        Counter(static_cast<double>(state.range()), Counter::kIsIterationInvariantRate | Counter::kInvert);
    // Done by hand while the runtime and services still stand, as the locals go only after this.
    RoomAssembly::ReleaseRoom();
}
BENCHMARK(RoomStep)->Arg(24)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace GameLogic
