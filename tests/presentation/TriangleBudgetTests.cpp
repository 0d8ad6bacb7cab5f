/*
 * Checks that the dressed arena of an episode and the heaviest possible crowd together stay within
 * 60000 triangles. The scenery is measured by rendering frames from a grid of camera positions and
 * keeping the highest count, while the crowd is added up from the character templates and never
 * placed in the room.
 */
#include "content/characters/ConfigCharacterPrefabs.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/StaticBatch.h"
#include "support/DressedRoom.h"
#include "support/ProfileTest.h"

namespace
{

// A renderer without a mesh adds nothing.
int TrianglesOf(const SceneObject& object)
{
    int count = 0;
    for (const auto* renderer : object.GetComponentsInChildren<Engine::MeshRenderer>(Engine::Inactive::Include))
        count += renderer->SharedMesh() ? renderer->SharedMesh()->TriangleCount() : 0;
    return count;
}

/// The hero, a boss and 23 others, each the heaviest of its rank.
int TrianglesOfWorstCrowd()
{
    int boss = 0;
    int other = 0;
    for (const auto& [prefab, model] : Config::ConfigCharacterPrefabs::Templates())
    {
        const std::string name(EnumName(prefab));
        int& heaviest = name.starts_with("Boss") || name.starts_with("Hero") ? boss : other;
        heaviest = std::max(heaviest, TrianglesOf(Engine::LoadTemplate("Prefabs/Characters/" + name)));
    }
    // The hero and the bosses share one maximum, so it is taken twice, once for each. If it were
    // 3000 and the others' 1200, the crowd would come to 6000 + 27600 = 33600.
    return 2 * boss + 23 * other;
}

/// The parameter is an episode's number.
class TriangleBudget : public ProfileTest, public testing::WithParamInterface<int>
{
};

TEST_P(TriangleBudget, HoldsForACrowdWhereverTheCameraLooks)
{
    const View::GameplayCameraParameters rig = App::RuntimeTweakables().CameraLandscape;
    auto& camera = Engine::CreateObject("Camera").AddComponent<Engine::Camera>();
    camera.SetFieldOfView(rig.CameraFov);
    const DressedRoom room(GetParam(), 1);
    Engine::StaticBatch::Combine(room.Root());

    int most = 0;
    for (const float yaw : {0.0f, 180.0f})
    {
        const Quaternion rotation = Engine::Euler(rig.CameraRotation.x, yaw, 0.0f);
        const Vector3 sight = rotation * Engine::Axis::Forward;
        for (const float x : {-10.0f, 0.0f, 10.0f})
        {
            for (const float z : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f})
            {
                // The eye is moved along the line of sight until its height is CameraOffsetY, with
                // the floor point (x, 0, z) in the centre of the view. An offset of 20 and a
                // sight.y of -0.8 give a factor of -25, which is 25 units backwards. The sight
                // must not be level, or this divides by zero.
                const Vector3 eye = Vector3(x, 0.0f, z) + sight * (rig.CameraOffsetY / sight.y);
                camera.GetTransform().SetLocalPose(eye, rotation, Vector3(1.0f));
                most = std::max(most, Engine::Graphics::MeasureFrame().WorldTriangles);
            }
        }
    }
    // An empty room or a camera that sees nothing would meet any budget, so the scenery must show
    // up in the count first.
    EXPECT_GT(most, 5000);
    EXPECT_LE(most + TrianglesOfWorstCrowd(), 60000) << most << " of them are scenery";
}

INSTANTIATE_TEST_SUITE_P(Episode, TriangleBudget, testing::Values(1, 2));

} // namespace
