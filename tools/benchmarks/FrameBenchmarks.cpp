/*
 * Measures a whole frame, update and drawing together, on a scene built from the JSON templates
 * below. The static room is combined into batches first, then characters, fountains and labels are
 * added as separate moving or interface objects. After a warm-up the loop runs and draws one frame
 * per iteration, while the time before drawing and the allocations of this thread are summed
 * beside the benchmark's own clock. The triangle, quad and call counters describe the last frame
 * drawn.
 */
#include "benchmarks/AllocationCounter.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/StaticBatch.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Engine
{
namespace
{

// The camera looks at the origin: pitched down by 65 degrees from a height of 34, its line of
// sight meets the floor 34 / tan(65) = 15.85 further on, which is its offset in z. Change the
// height or the pitch and the offset must follow.
constexpr std::string_view RoomTemplate = R"({
  "Model": { "Material": { "Shader": "Lit/Ground" },
             "Shapes": [{ "Ground": { "Size": [60, 60], "Colors": ["caveFloorDark", "caveFloor"] } }] },
  "Children": { "Camera": {
    "Position": [0, 34, -15.85], "Rotation": [65, 0, 0],
    "Camera": { "FieldOfView": 25, "Background": "#002144", "ShaderValues": {
      "_AmbientLightColor": "#b09fff", "_DirectionalLightColor": "#878787", "_DirectionalLightIntensity": 0.5,
      "_DirectionalLightOrientation": [0, -90, 0], "_HeroLightWorldPos": [0, 2, 0], "_HeroLightColor": "#ffc864",
      "_HeroLightIntensity": 2.3, "_HeroLightRange": 12, "_VerticalFogColor": "#002144", "_VerticalFogRamp": [2.5, 10]
    } } } }
})";

constexpr std::string_view RockPileTemplate = R"({
  "Model": { "Material": "Materials/Scenery", "Shapes": [
    { "Rock": [1.4, 1.2, 1.2], "Sides": 9, "Rings": 5, "Color": "caveRock", "Top": "caveRockLight" },
    { "Rock": [0.5, 0.4, 0.5], "At": [0, 0, 0.8], "Round": 6, "Color": "caveRock" },
    { "Crystal": [0.15, 1.3], "At": [0, 0, 0.4], "Turn": [25, 0, 0], "Round": 2, "Color": "crystal", "Glow": 0.6 } ] }
})";

constexpr std::string_view CharacterTemplate = R"({
  "ClipPlayer": { "AutoPlay": "Walk", "Clips": { "Walk": {
    "Length": 0.6, "Body.Y": { "Hop": 0.1, "Cycles": 2 }, "Head.Yaw": { "Sine": 20 },
    "Left.Pitch": { "Sine": 30 }, "Right.Pitch": { "Sine": -30 } } } },
  "Children": {
    "Shadow": { "Position": [0, 0.01, 0], "Scale": 1.8,
                "MeshRenderer": { "Mesh": "Plane", "Material": "Materials/Dropshadow" } },
    "Body": {
      "Model": { "Shapes": [{ "Sphere": [0.55, 0.45, 0.5], "Sides": 16, "At": [0, 0.8, 0], "Color": "hostile" }] },
      "Children": { "Head": { "Model": { "Shapes": [
        { "Sphere": [0.3, 0.3, 0.3], "Sides": 14, "At": [0, 1.35, 0.1], "Color": "white" },
        { "Box": [0.4, 0.12, 0.3], "Bevel": 0.03, "At": [0, 1.4, 0.3], "Color": "cyan", "Glow": 1 } ] } } } },
    "Left": { "Position": [-0.55, 0.7, 0], "Model": { "Shapes": [
      { "Cylinder": [0.2, 0.7], "Sides": 10, "Bevel": 0.05, "At": [0, -0.35, 0], "Color": "gunmetal" }] } },
    "Right": { "Position": [0.55, 0.7, 0], "Model": { "Shapes": [
      { "Cylinder": [0.2, 0.7], "Sides": 10, "Bevel": 0.05, "At": [0, -0.35, 0], "Color": "gunmetal" }] } }
  }
})";

// A rate of 60 with a lifetime of 1 would keep 60 particles alive, so the cap of 50 decides the
// number, and ten fountains hold 500.
constexpr std::string_view FountainTemplate = R"({
  "ParticleSystem": { "Material": "Materials/Glow", "Loop": true, "Rate": 60, "MaxParticles": 50, "Lifetime": 1,
                      "Shape": "Hemisphere", "Speed": [1, 3], "Size": [0.3, 0.7], "Color": "#ff9a2e" }
})";

/// One quad for the plate and seven for the letters.
constexpr std::string_view LabelTemplate = R"({
  "Rect": { "Size": [110, 28] },
  "Image": { "Color": "#1b2547e0" },
  "Children": { "Caption": { "Rect": { "Size": [110, 28] }, "Text": { "Text": "360/480", "Size": 22 } } }
})";

/// Copies of a template on a grid that fills the camera's view.
void Spread(std::string_view json, Vector2Int grid, Transform* parent = nullptr)
{
    const SceneObject& original = ParseTemplate(json);
    for (int i = 0; i < grid.x * grid.y; ++i)
    {
        // Takes the middle of each cell, so nothing stands on the edge of the 27 by 16 area. In a
        // 5 by 5 grid, copy 0 lands at (0.5 / 5 - 0.5) * 27 = -10.8 and -6.4, and copy 24 at 10.8
        // and 6.4. The turn of 137 degrees per copy keeps neighbours from facing the same way.
        const Vector2 place = ((Vector2(i % grid.x, i / grid.x) + 0.5f) / Vector2(grid) - 0.5f) * Vector2(27.0f, 16.0f);
        Instantiate(original, {place.x, 0.0f, place.y}, Euler(0.0f, 137.0f * i, 0.0f), parent);
    }
}

void BuildTypicalScene()
{
    SceneObject& room = Instantiate(ParseTemplate(RoomTemplate));
    // The 104 piles hang below the room because Combine is given the room; they must be there
    // before it runs. The characters and fountains come later and without a parent, so they stay
    // out of the batch and can move.
    Spread(RockPileTemplate, {13, 8}, &room.GetTransform());
    StaticBatch::Combine(room);
    Spread(CharacterTemplate, {5, 5});
    Spread(FountainTemplate, {5, 2});

    Transform& canvas = Instantiate(ParseTemplate(R"({"Rect": {}, "Canvas": {}})")).GetTransform();
    const SceneObject& label = ParseTemplate(LabelTemplate);
    for (int i = 0; i < 25; ++i)
    {
        auto& rect = Instantiate(label, &canvas).RequireComponent<RectTransform>();
        // The divisions are meant to be whole: column and row run from -2 to 2. Label 0 sits at
        // (-500, -190) and label 24 at (500, 330), the rows being raised by 70.
        rect.SetAnchoredPosition(Vector2(i % 5 - 2, i / 5 - 2) * Vector2(250.0f, 130.0f) + Vector2(0.0f, 70.0f));
    }
}

/// A busy moment at 1280 by 720, updated and drawn with anti-aliasing: a lit floor, 40,000 static triangles,
/// 25 animated characters of 600, 500 particles and 200 quads of interface.
void TypicalFrame(benchmark::State& state)
{
    HeadlessHost host;
    Runtime runtime(host);
    BuildTypicalScene();
    // The warm-up draws as well as updates, so that work done on first use by either stays out of
    // the figures, and the fountains have time to fill.
    for (int frame = 0; frame < 90; ++frame)
    {
        runtime.RunFrame();
        Graphics::DrawFrame();
    }

    double secondsBeforeDrawing = 0.0;
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrame();
        secondsBeforeDrawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Graphics::DrawFrame();
        // Of the drawing, only the recording counts as time before drawing. DrawFrame has to come
        // first, since LastFrame is read for the frame just drawn.
        secondsBeforeDrawing += Graphics::LastFrame().RecordingSeconds;
    }
    const std::size_t allocations = AllocationCount() - allocationsBefore;

    using benchmark::Counter;
    // kAvgIterations divides the sum by the number of iterations, so 300 allocations in 100 frames
    // show as 3.
    state.counters["allocations"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
    state.counters["ms_before_drawing"] = Counter(secondsBeforeDrawing * 1000.0, Counter::kAvgIterations);
    state.counters["triangles"] = Graphics::LastFrame().WorldTriangles;
    // A quad is two triangles, so 400 screen triangles are 200 quads.
    state.counters["ui_quads"] = Graphics::LastFrame().ScreenTriangles / 2.0;
    state.counters["draw_calls"] = Graphics::LastFrame().DrawCalls;
}
// Real time decides how many iterations are run, while the CPU column takes in the work of all
// threads of the process.
BENCHMARK(TypicalFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace Engine
