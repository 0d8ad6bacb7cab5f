/*
 * Tests helpers that draw, follow, relay, capture and measure around a scene. Most spawn a small
 * template, run frames and inspect the result, while the stats window is plain arithmetic and uses
 * no fixture. Physics and rendering results depend on the host's frame length and size, so those
 * tests set them first.
 */
#include "engine/render/renderers/LineRenderer.h"
#include "support/PhysicsScene.h"
#include "support/ToolkitTest.h"
#include "ui/layer/MaterialResources.h"
#include "ui/rendering/CircleLineRenderer.h"
#include "ui/rendering/CollisionCallbackRelayer.h"
#include "ui/rendering/GraphicsUtil.h"
#include "ui/tools/RealtimeStatsWindow.h"

namespace View
{
namespace
{

using SceneAidTest = ToolkitTest;

TEST_F(SceneAidTest, TheFinestCircleStillCloses)
{
    auto& circle =
        Spawn<CircleLineRenderer>(R"({"LineRenderer": {}, "CircleLineRenderer": {"VertexCount": 600, "Radius": 2}})");
    circle.Reconstruct();
    // The 600 vertices asked for are limited to 512 segments, and one more position closes the
    // ring.
    ASSERT_EQ(circle.LineRenderer().PositionCount(), 513);
    // Compared exactly, since the last point must equal the first. A sine taken at a full turn in
    // floating point is not quite zero and would leave a gap.
    EXPECT_EQ(circle.LineRenderer().GetPosition(512), Vector3(2, 0, 0));
    EXPECT_TRUE(IsNear(circle.LineRenderer().GetPosition(128), {0, 2, 0}));
}

TEST_F(SceneAidTest, AFollowerLeavesItsDisabledAxesAlone)
{
    Spawn(R"({"Children": {"Leader": {"Position": [7, 8, 9]},
        "Follower": {"Position": 1, "FollowTransform": {"TargetTm": "../Leader", "Offset": 10, "XEnabled": false}}}})");
    RunFrames(3);
    // A single number in the template fills all three axes, so the follower starts at (1, 1, 1). Y
    // and z become 8 + 10 and 9 + 10, while x keeps its 1.
    EXPECT_TRUE(IsNear(Get<Transform>("Follower").LocalPosition(), {1, 18, 19}));
}

TEST_F(SceneAidTest, ATriggersNoticesReachTheRecipient)
{
    struct Listener final : Component, Engine::ITriggerListener
    {
        std::string Heard;
        void OnTriggerEnter(Engine::Collider&) override { Heard += "enter "; }
        void OnTriggerStay(Engine::Collider&) override { Heard += "stay "; }
        void OnTriggerExit(Engine::Collider&) override { Heard += "exit "; }
    };
    auto& listener = Engine::CreateObject("Recipient").AddComponent<Listener>();
    const SceneObject& zone = Engine::Instantiate(
        Engine::ParseTemplate(R"({"BoxCollider": {"IsTrigger": true, "Size": 4}, "CollisionCallbackRelayer": {}})"));
    zone.RequireComponent<CollisionCallbackRelayer>().Recipient = &listener.Owner();
    Transform& walker = Engine::PhysicsScene::AddCapsule({}).GetTransform();

    // One frame then equals one physics step, so each position below yields at most one notice.
    m_host.FrameSeconds = Engine::Time::FixedDelta();
    // The box spans -2 to 2. At -2.2 the capsule's side already touches it, at 0 it stays, at 5 it
    // has left, and 6 shows that the exit is not repeated.
    for (const float x : {-5.0f, -2.2f, 0.0f, 5.0f, 6.0f})
    {
        walker.SetPosition({x, 0.0f, 0.0f});
        RunFrames();
    }
    EXPECT_EQ(listener.Heard, "enter stay exit ");
}

TEST_F(SceneAidTest, ACameraIsCapturedAndTheGivenTargetIsWhatIsSaved)
{
    auto& camera = Spawn<Engine::Camera>(R"({"Camera": {"Background": "#ff0000"}})");
    m_host.Size = {32, 16};
    RunFrames();
    // Captured before the background turns blue, so the saved file can be told apart from a fresh
    // render of the camera.
    const auto red = GraphicsUtil::RenderCameraToRenderTexture(camera);
    camera.SetBackgroundColor(Colors::Blue);
    EXPECT_EQ(GraphicsUtil::RenderCameraToTexture2d(camera)->GetPixel(8, 8).b, 255);
    // The capture must hand the camera back without a target, or later frames would not reach the
    // screen.
    EXPECT_EQ(camera.TargetTexture(), nullptr);

    const auto picture = GraphicsUtil::RenderTextureToTexture2d(*red);
    EXPECT_EQ(picture->GetPixel(8, 8).r, 255);
    ASSERT_TRUE(GraphicsUtil::SaveRenderTextureAsPng(*red, (m_folder.Path() / "red.png").string()));
    EXPECT_EQ(m_folder.Read("red.png"), picture->EncodePng());
}

TEST_F(SceneAidTest, EachMaterialHasOneSharedCopy)
{
    MaterialResources materials;
    const auto copy = materials.GetSharedGenericMaterial(materials.UiDisabled());
    EXPECT_NE(copy, materials.UiDisabled());
    EXPECT_EQ(materials.GetSharedGenericMaterial(materials.UiDisabled()), copy);
    // Asking with the copy returns the copy itself, not a copy of it.
    EXPECT_EQ(materials.GetSharedGenericMaterial(copy), copy);
    // One release is enough after several requests, so requests are not counted.
    materials.ReleaseSharedGenericMaterialReference(materials.UiDisabled());
    EXPECT_NE(materials.GetSharedGenericMaterial(materials.UiDisabled()), copy);
}

TEST(RealtimeStatsWindow, GivesRatesOverTheTimeSoFarAndDropsTheOldest)
{
    using enum RealtimeStatsWindow::DatapointType;
    // Holds at most three datapoints, none older than ten seconds.
    RealtimeStatsWindow window(3, 10.0f);
    for (const double value : {100.0, 5.0, 15.0})
    {
        window.AddDatapoint(value, A);
        window.Tick(1.0f);
    }
    window.AddDatapoint(8.0, B);
    window.Tick(1.0f);
    // The fourth datapoint pushes out the 100, leaving 5 + 15 = 20 for A and 8 for B. Four seconds
    // have passed, so the rates are 5 and 2; dividing by the full ten seconds would give 2 and
    // 0.8.
    EXPECT_EQ(window.GetStats().TypeA, 5.0);
    EXPECT_EQ(window.GetStats().TypeB, 2.0);
    window.Tick(10.0f);
    EXPECT_EQ(window.GetStats().TypeA, 0.0);
}

} // namespace
} // namespace View
