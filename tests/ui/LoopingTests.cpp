/*
 * Runs looping animations for a fixed number of frames and checks the pose they reach. Frames last
 * a sixtieth of a second, so 30 of them make the half second on which the expected values rest.
 * Motion is mostly set up in JSON, with the few remaining switches set through methods.
 */
#include "support/ToolkitTest.h"
#include "ui/looping/HoverTransformAnimation.h"
#include "ui/looping/TranslateMenuTransformAnimation.h"

namespace View
{
namespace
{

using LoopingTest = ToolkitTest;

TEST_F(LoopingTest, EachMoverIsWhereItsSettingsPutItAfterHalfASecond)
{
    struct Case
    {
        std::string_view Json;
        // Fields a case leaves out keep the resting pose, so every case also checks that its mover
        // does not disturb the other parts of the transform.
        Vector2 Position{};
        float Scale = 1.0f;
        float Roll = 0.0f;
    };
    // The circle turns pi radians a second, so after half a second it has made a quarter turn. The
    // spline is halfway from 0 to 20, and 60 degrees a second gives 30. The cases with a duration
    // of zero make sure that nothing is divided by it.
    const Case cases[] = {
        {.Json = R"({"Rect": {}, "MoveAlongCircle": {"Frequency": 3.1415927}})", .Position = {100, 0}},
        {.Json = R"({"MoveAlongSpline": {"Duration": 1, "ControlPointRoot": "Path"},
                     "Children": {"Path": {"Children": {"A": {}, "B": {"Position": [20, 0, 0]}}}}})",
         .Position = {10, 0}},
        {.Json = R"({"PingPongScale": {}})", .Scale = 1.25f},
        {.Json = R"({"PingPongScale": {"Duration": 0}})"},
        {.Json = R"({"RotateMenuTransformAnimation": {"AngularVelocity": 60}})", .Roll = 30.0f},
        {.Json = R"({"RotateTransformAnimation": {"AngularVelocity": [0, 0, 60]}})", .Roll = 30.0f},
        {.Json = R"({"PingPongRotateTransformAnimation": {"FromEulerAngles": [0, 0, 40], "Duration": 0.5}})",
         .Roll = 40.0f},
        {.Json = R"({"Rect": {"Size": 10}, "Image": {},
                     "AnimatedSweepFx": {"ContentRect": ".", "SweepImage": ".", "SweepDuration": 0}})",
         .Position = {0, 10}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Json);
        const Transform& mover = Spawn(each.Json);
        RunFrames(30);
        EXPECT_TRUE(IsNear(Vector2(mover.LocalPosition()), each.Position, 0.5f));
        EXPECT_NEAR(mover.LocalScale().x, each.Scale, 0.01f);
        EXPECT_NEAR(mover.LocalEulerAngles().z, each.Roll, 0.5f);
    }
}

TEST_F(LoopingTest, ADriftStartsOverEveryPeriod)
{
    Spawn<TranslateMenuTransformAnimation>(R"({"Rect": {}, "TranslateMenuTransformAnimation": {"Velocity": [60, 0]}})")
        .SetAutoResetTimer(0.99f);
    RunFrames(150);
    EXPECT_NEAR(Get().AnchoredPosition().x, 30.0f, 0.01f);
}

TEST_F(LoopingTest, AHoverThatStopsRestoresItsPose)
{
    auto& hover = Spawn<HoverTransformAnimation>(R"({"Rect": {"Position": [50, 60]},
        "HoverTransformAnimation": {"EnableOnAwake": true, "UseAnchoredPosition": true, "Rotate": true}})");
    RunFrames(20);
    EXPECT_FALSE(IsNear(Get().AnchoredPosition(), {50, 60}));
    // The wider tolerance bounds the hover: it has left its place, but by less than 9 units.
    EXPECT_TRUE(IsNear(Get().AnchoredPosition(), {50, 60}, 9.0f));
    // The pose is checked one frame later, so the return is a jump and not an easing.
    hover.SetHovering(false);
    RunFrames();
    EXPECT_TRUE(IsNear(Get().AnchoredPosition(), {50, 60}));
    EXPECT_EQ(hover.GetTransform().LocalRotation(), Quaternion());
}

} // namespace
} // namespace View
