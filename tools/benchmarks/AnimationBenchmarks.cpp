/*
 * Times two animation and modelling jobs without a window: whole frames of a crowd whose state
 * machines are kept busy, and the building of one arena mesh. Each benchmark sets up its host and
 * runtime first, since the scene objects and shapes are made while these stand, and only the loop
 * over the state is timed.
 */
#include "engine/animation/StateMachineAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace Engine
{
namespace
{

constexpr std::string_view Walker = R"({
    "StateMachineAnimator": {"Graph": "Animations/ShooterGraph", "Clips": {
        "Idle": {"Body.Y": {"Sine": 0.1}},
        "Move": {"Body.Y": {"Hop": 0.1}, "Left.Pitch": {"Sine": 30}, "Right.Pitch": {"Sine": -30}},
        "Aim": {"Gun.Pitch": 5},
        "Recoil": {"Length": 0.2, "Gun.Z": [0, -0.3, 0]},
        "Rotor": {"Always": true, "Rotor.Yaw": {"Spin": 2}}}},
    "ParticleSystem": {"Loop": true, "Rate": 40, "Speed": [1, 3], "Gravity": 5, "Drag": 1},
    "Children": {"Body": {"Children": {"Left": {}, "Right": {}, "Gun": {}, "Rotor": {}}}}})";

/// A frame of 25 walkers with 20 particles each, beside so many parked ones.
void AnimateCrowd(benchmark::State& state)
{
    HeadlessHost host;
    Runtime runtime(host);
    // Parked copies are switched off as soon as they are made, so the gap between the runs with 0
    // and 1000 shows what inactive objects cost.
    for (int i = 0; i < state.range(0); ++i)
        Instantiate(ParseTemplate(Walker)).SetActive(false);
    std::vector<StateMachineAnimator*> walkers;
    for (int i = 0; i < 25; ++i)
        walkers.push_back(Instantiate(ParseTemplate(Walker)).GetComponent<StateMachineAnimator>());
    runtime.RunFrames(60);

    std::size_t frame = 0;
    for (auto _ : state)
    {
        // One walker gets new input per frame. As 25 is odd, its flag flips at each visit: walker
        // 0 comes up with frame at 1 after the increment, then at 26, which gives false and then
        // true.
        StateMachineAnimator& walker = *walkers[frame++ % walkers.size()];
        walker.SetBool(HashParameter("IsMoving"), frame % 2 == 0);
        walker.SetTrigger(HashParameter("AttackShotStart"));
        runtime.RunFrame();
    }
}
BENCHMARK(AnimateCrowd)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// From text to mesh: a floor with a rim, and 400 rocks and crystals round it.
void BuildArenaMesh(benchmark::State& state)
{
    HeadlessHost host;
    const Runtime runtime(host);
    const DataNode shapes = DataNode::Parse(R"([
        {"Ground": {"Size": 70, "Floor": 42, "Colors": ["caveFloorDark", "caveFloor"], "Rim": [[4, 5, "caveRock"]]}},
        {"Pick": [{"Rock": 3, "Color": "caveRock"}, {"Crystal": [0.4, 2], "Color": "crystal"}],
         "Scatter": {"Count": 400, "Area": 70, "Hole": 44, "Spacing": 1.5}}])",
                                            "Arena");
    // The text was parsed once above, so the time covers building the shapes and merging them.
    for (auto _ : state)
        state.counters["triangles"] = MergeIntoMesh(BuildShapes(shapes))->TriangleCount();
}
BENCHMARK(BuildArenaMesh)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
