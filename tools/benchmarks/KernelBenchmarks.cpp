/*
 * Times three small kernels of the engine on their own: moving a capsule against boxes, finding a
 * path over a grid, and running a frame with many inactive objects. Each builds its scene once and
 * then repeats one operation, with the input varied where repeating it would be too uniform.
 */
#include "engine/math/Random.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Runtime.h"
#include "support/PhysicsScene.h"

#include <benchmark/benchmark.h>

namespace Engine
{
namespace
{

using namespace PhysicsScene;

// The host is declared first because the runtime is built on it, and so it also outlives the
// runtime.
struct Bench
{
    HeadlessHost Host;
    Runtime Engine{Host};
};

Vector2 RandomPlace(float halfSide)
{
    const float x = Random().Range(-halfSide, halfSide);
    return {x, Random().Range(-halfSide, halfSide)};
}

/// One move of one of so many capsules, which pace about a walled square of 60 units among 150 boxes.
void CapsuleMove(benchmark::State& state)
{
    const Bench bench;
    AddGround(60.0f);
    // The walls are 2 thick and centred 31 from the middle, so their inner faces stand at 30.
    // Their length of 64 closes the corners.
    for (int side = 0; side < 4; ++side)
        AddBox(FromAbove(Euler(0.0f, 90.0f * side, 0.0f) * Axis::Forward * 31.0f), {64.0f, 2.0f}, 90.0f * side);
    // Counts from 4 because the walls are part of the 150.
    for (int i = 4; i < 150; ++i)
    {
        const Vector2 place = RandomPlace(29.0f);
        AddBox(place, {1.5f, 1.5f}, Random().Range(0.0f, 90.0f));
    }

    std::vector<std::pair<CapsuleMover*, Vector3>> walkers;
    for (int i = 0; i < state.range(); ++i)
    {
        CapsuleMover& capsule = AddCapsule(RandomPlace(29.0f));
        walkers.emplace_back(&capsule, Euler(0.0f, Random().Range(0.0f, 360.0f), 0.0f) * Axis::Forward * 0.2f);
    }

    const Quaternion veer = Euler(0.0f, 3.0f, 0.0f);
    std::size_t turn = 0;
    for (auto _ : state)
    {
        // Bound by reference, so the turned stride is kept for this walker's next move. At 3
        // degrees a move it closes a circle after 120 moves, about 24 units of path.
        auto& [capsule, stride] = walkers[turn++ % walkers.size()];
        stride = veer * stride;
        capsule->Move(stride + Axis::Down * 0.06f);
    }
}
BENCHMARK(CapsuleMove)->Arg(25)->Arg(1000);

/// From corner to corner of a 40 by 40 grid with a dozen blocks on it.
void PathAcrossGrid(benchmark::State& state)
{
    const Bench bench;
    for (int i = 0; i < 12; ++i)
        AddBox(RandomPlace(15.0f), {2.0f, 3.0f}, 30.0f * i);
    PathGrid& grid = ScanGrid(40);

    std::vector<Vector3> points;
    float flip = 1.0f;
    for (auto _ : state)
    {
        // Swaps between the two diagonals, so no query is the same as the one before it.
        flip = -flip;
        if (!grid.FindPath({-19.0f * flip, 0.0f, -19.0f}, {19.0f * flip, 0.0f, 19.0f}, {}, points))
            state.SkipWithError("no path");
    }
}
BENCHMARK(PathAcrossGrid)->Unit(benchmark::kMicrosecond);

class Ticker final : public Component
{
    void Update() override { benchmark::DoNotOptimize(this); }
};

/// A frame of 100 active components, beside so many parked ones.
void FrameWithParkedObjects(benchmark::State& state)
{
    Bench bench;
    for (int i = 0; i < 100 + state.range(); ++i)
        CreateObject("Object").AddComponent<Ticker>().Owner().SetActive(i < 100);
    for (auto _ : state)
        bench.Engine.RunFrame();
}
BENCHMARK(FrameWithParkedObjects)->Arg(0)->Arg(1000);

} // namespace
} // namespace Engine
