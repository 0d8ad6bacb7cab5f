/*
 * Runs the safe area component on a panel and on an object without a rectangle, advancing frames
 * so that it can react.
 */
#include "core/settings/SafeArea.h"
#include "support/AppServicesTest.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

class SafeAreaTest : public AppServicesTest
{
protected:
    // The simulated device is an editor setting, so the fixture starts in editor mode.
    SafeAreaTest() : AppServicesTest(/*editor=*/true) {}
};

TEST_F(SafeAreaTest, ThePanelAvoidsANotchAtTheSideAndKeepsItsHeight)
{
    SceneObject& object = Engine::CreateObject("Panel");
    const auto& panel = object.AddComponent<Engine::RectTransform>();
    object.AddComponent<SafeArea>();
    EXPECT_EQ(panel.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(panel.AnchorMax(), Vector2(1, 1));

    Config::ConfigApp::EditorSafeAreaSimulate = Config::SimDevice::iPhoneX;
    RunFrames();
    // The sides move in by the same share, 0.0542 and 1 - 0.0542 = 0.9458, while the vertical
    // anchors stay at 0 and 1.
    EXPECT_NEAR(Distance(panel.AnchorMin(), Vector2(0.0542f, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(Distance(panel.AnchorMax(), Vector2(0.9458f, 1)), 0.0f, 1e-4f);
}

TEST_F(SafeAreaTest, WithoutARectItComplainsOnceAndDestroysItsObject)
{
    const Handle<SceneObject> object = &Engine::CreateObject("Bare");
    object->AddComponent<SafeArea>();
    // Two frames give the complaint a chance to repeat.
    RunFrames(2);
    EXPECT_FALSE(object);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bare")));
}

} // namespace
} // namespace App
