/*
 * Checks the animation players, from single tracks over weighted clips and a state graph to blend
 * shapes, shakes and splines. The fixture's Make builds an object from JSON with the component
 * under test and one child, the arm, whose pose shows what the animation did. Tests then set clips
 * or parameters, run frames and compare the arm with values worked out by hand. Shakes and splines
 * are stepped or sampled directly, without a scene object.
 */
#include "engine/animation/BlendShapes.h"
#include "engine/animation/InstancedAnimationComponent.h"
#include "engine/animation/Shake.h"
#include "engine/animation/Spline.h"
#include "engine/animation/StateMachineAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

class AnimationTest : public EngineTest
{
protected:
    /// An object with that component, and an arm at (0, 1, 0).
    template <typename T>
    T& Make(std::string_view fields)
    {
        // The doubled braces are literal ones for fmt; the component's name and its fields fill
        // the two gaps. Objects from earlier calls are left in the scene, while m_arm moves on to
        // the newest.
        SceneObject& object = Instantiate(
            ParseTemplate(fmt::format(R"({{"{}": {{{}}}, "Children": {{"Arm": {{"Position": [0, 1, 0]}}}}}})",
                                      ComponentTypeOf<T>().Name, fields)));
        m_arm = object.GetTransform().Find("Arm");
        return object.RequireComponent<T>();
    }

    Transform* m_arm = nullptr;
};

TEST_F(AnimationTest, TracksPassThroughTheirKeysWithoutOvershoot)
{
    // Untimed keys are spread evenly, so at 0.5 the first track is between its two 30s and must
    // not swing above them. Steps change at 0.5 and 1, hence still 1 at 0.49. The sine gives 1 + 2
    // * sin(0.75 turns) = -1, two hops peak at 0.25 and 0.75, and a quarter of two spins is 180
    // degrees.
    const std::tuple<const char*, float, float> cases[] = {
        {"[0, 30, 30, 0]", 0.5f, 30.0f},
        {"[[0, 0], [0.1, 8], [1, 0]]", 0.1f, 8.0f},
        {R"({"Linear": [0, 8]})", 0.25f, 2.0f},
        {R"({"Step": [1, 2, 3]})", 0.49f, 1.0f},
        {R"({"Sine": 2, "Phase": 0.5, "Base": 1})", 0.25f, -1.0f},
        {R"({"Hop": 2, "Cycles": 2})", 0.75f, 2.0f},
        {R"({"Spin": 2})", 0.25f, 180.0f},
    };
    for (const auto& [track, fraction, expected] : cases)
        EXPECT_NEAR(ReadAs<Envelope>(DataNode::Parse(track, "Track")).At(fraction), expected, 1e-4f) << track;
}

TEST_F(AnimationTest, ClipsBlendByWeightAndLeaveTheRestToTheStoredPose)
{
    auto& player = Make<ClipPlayer>(R"("Clips": {"Up": {"Arm.Y": 4}, "Turn": {"Arm.Yaw": 90}})");
    ClipState& up = *player.FindClip("Up");
    ClipState& turn = *player.FindClip("Turn");
    m_arm->SetLocalScale(Vector3(3.0f));

    up.Enabled = turn.Enabled = true;
    up.Weight = 0.25f;
    RunFrames();
    // Clips add to the stored pose: a quarter of Up's 4 on the arm's own 1 makes 2.
    EXPECT_FLOAT_EQ(m_arm->LocalPosition().y, 2.0f);

    up.Weight = turn.Weight = 1.0f;
    RunFrames();
    // The weights add up to 2 and are brought down to halves: 1 + 0.5 * 4 = 3, and half of 90
    // degrees is 45.
    EXPECT_FLOAT_EQ(m_arm->LocalPosition().y, 3.0f);
    EXPECT_NEAR(m_arm->LocalEulerAngles().y, 45.0f, 0.01f);
    EXPECT_EQ(m_arm->LocalScale(), Vector3(3.0f)) << "no clip scales the arm";

    // With no clip enabled the arm stays where it was, rather than going back to its stored 1.
    up.Enabled = turn.Enabled = false;
    RunFrames();
    EXPECT_FLOAT_EQ(m_arm->LocalPosition().y, 3.0f) << "frozen";
}

TEST_F(AnimationTest, TheWrapModeDecidesWhatFollowsAClipsEnd)
{
    // The expected places fit a clip time of 2.5 in a clip of length 2. Loop is 0.5 into its
    // second round, so x is 0.25; PingPong is on its way back at 1.5, so x is 0.75. Once and
    // ClampForever both hold the end, but Once also switches the clip off.
    const std::tuple<WrapMode, float, bool> cases[] = {{WrapMode::Once, 1.0f, false},
                                                       {WrapMode::ClampForever, 1.0f, true},
                                                       {WrapMode::Loop, 0.25f, true},
                                                       {WrapMode::PingPong, 0.75f, true}};
    for (const auto& [wrap, x, enabled] : cases)
    {
        auto& player =
            Make<ClipPlayer>(R"("AutoPlay": "Go", "Clips": {"Go": {"Length": 2, "Arm.X": {"Linear": [0, 1]}}})");
        player.Clips()[0].Wrap = wrap;
        player.Clips()[0].Speed = 2.5f;
        RunFrames(60);
        EXPECT_NEAR(m_arm->LocalPosition().x, x, 1e-3f);
        EXPECT_EQ(player.Clips()[0].Enabled, enabled);
    }
}

TEST_F(AnimationTest, AnAlwaysClipAddsToTheOthersAndAParkedPlayerStandsStill)
{
    auto& player = Make<ClipPlayer>(R"("Clips": {"Up": {"Arm.Y": 4}, "Hover": {"Always": true, "Arm.Y": 0.5}})");
    player.Play("Up");
    RunFrames();
    // The stored 1, Up's whole 4 and Hover's 0.5: an Always clip takes no share of the weight from
    // the others.
    EXPECT_FLOAT_EQ(m_arm->LocalPosition().y, 5.5f);

    const float time = player.FindClip("Up")->Time;
    player.Owner().SetActive(false);
    RunFrames(5);
    EXPECT_EQ(player.FindClip("Up")->Time, time);
}

TEST_F(AnimationTest, AShooterMovesAimsRecoilsAndForgetsItAllWhenParked)
{
    auto& animator = Make<StateMachineAnimator>(R"("Graph": "Animations/ShooterGraph", "Clips": {
        "Idle": {}, "Move": {"Arm.X": 1}, "Aim": {"Arm.Z": 1}, "Recoil": {"Length": 0.2, "Wrap": "Once"}})");
    // Lets the time pass first, then names the state reached.
    const auto stateAfter = [&](double seconds)
    {
        RunSeconds(seconds);
        return animator.StateName();
    };
    EXPECT_EQ(stateAfter(0.1), "Idle");
    animator.SetBool(HashParameter("IsMoving"), true);
    EXPECT_EQ(stateAfter(0.05), "Move");
    // The state's name changes at once while the pose is still on its way, so x lies between the
    // Idle and Move places.
    EXPECT_THAT(m_arm->LocalPosition().x, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));

    animator.SetBool(HashParameter("IsMoving"), false);
    animator.SetBool(HashParameter("HasTarget"), true);
    animator.SetBool(HashParameter("IsAttacking"), true);
    // The object lists no clip called Death, and the trigger must not keep it from reaching Aim.
    animator.SetTrigger(HashParameter("Death"));
    EXPECT_EQ(stateAfter(0.3), "Aim");
    animator.SetTrigger(HashParameter("AttackShotStart"));
    EXPECT_EQ(stateAfter(0.15), "Recoil");
    // Recoil lasts 0.2 seconds and plays once, after which the graph goes back to Aim.
    EXPECT_EQ(stateAfter(0.3), "Aim");

    // Parking puts the arm back at (0, 1, 0) before another frame runs. The parameters are
    // forgotten as well, or the target still set would lead to Aim again.
    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    EXPECT_EQ(m_arm->LocalPosition(), Axis::Up);
    EXPECT_EQ(stateAfter(0.1), "Idle");
}

TEST_F(AnimationTest, AnInstancedOneShotRunsOut)
{
    auto& animator = Make<InstancedAnimationComponent>(R"("Clips": {"Hit": {"Length": 0.2, "Wrap": "ClampForever"}})");
    // An unknown clip is answered with false, not with an exception.
    EXPECT_FALSE(animator.Play("Missing"));
    animator.CrossFade("Hit", 0.1f);
    RunSeconds(0.1);
    EXPECT_TRUE(animator.IsPlaying());
    // 0.3 seconds are past the clip's 0.2. Even with ClampForever it no longer counts as playing,
    // whereas a ClipPlayer keeps such a clip enabled.
    RunSeconds(0.2);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimationTest, ABlendShapeCarriesItsPieceThereAndBack)
{
    auto& shapes = Make<BlendShapes>(R"("Shapes": [{"Piece": "Arm", "Position": [0, 3, 0]}])");
    shapes.SetWeight(0, 50.0f);
    // The shape names a place, not an offset, and weights are percentages: halfway from 1 to 3 is
    // 2. No frame is needed for it to show.
    EXPECT_FLOAT_EQ(m_arm->LocalPosition().y, 2.0f);
    shapes.SetWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(m_arm->LocalPosition().y, 1.0f);
}

TEST_F(AnimationTest, WhatAClipOrGraphNamesMustExist)
{
    // Faults in order: a missing piece, an unknown channel, a missing clip to copy, a graph target
    // without a clip, keys that go back in time, and a missing clip to play. They are found while
    // the object is built, not when it plays.
    for (const char* fields : {R"("Clips": {"A": {"Leg.X": 1}})", R"("Clips": {"A": {"Arm.W": 1}})",
                               R"("Clips": {"A": {"Like": "B"}})", R"("Clips": {"A": {}}, "Graph": [{"To": "B"}])",
                               R"("Clips": {"A": {"Arm.X": [[0.5, 1], [0.2, 0]]}})", R"("AutoPlay": "A")"})
        EXPECT_THROW(Make<StateMachineAnimator>(fields), AssetError) << fields;
}

TEST_F(AnimationTest, AShakeStaysWithinItsStrengthDiesAwayAndCanStartAgain)
{
    ShakeHandle shake({.Strength = 2.0f, .FadeIn = 0.1f, .FadeOut = 0.2f, .PositionInfluence = {1.0f, 0.0f, 0.0f}});
    float widest = 0.0f;
    // 33 steps of 0.01 go just past the 0.3 seconds of both fades. Only x has influence, so the
    // length is the sideways swing.
    for (int i = 0; i < 33; ++i)
        widest = std::max(widest, Length(shake.Update(0.01f).Position));
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.1f), testing::Le(2.0f)));
    EXPECT_EQ(shake.CurrentStrength() + shake.CurrentRoughness(), 0.0f);
    EXPECT_EQ(shake.Update(0.01f).Position, Vector3());

    shake.Reset();
    // Half of the fade-in gives half of the strength of 2.
    shake.Update(0.05f);
    EXPECT_FLOAT_EQ(shake.CurrentStrength(), 1.0f);
}

TEST(SplineTest, EveryKindPassesThroughItsPointsEvenWhenTwoCoincide)
{
    // Points 1 and 2 coincide, so the distance between them is zero, which a division by it would
    // not survive.
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 5, 0}, {9, 5, 2}};
    for (const SplineType type : EnumValues<SplineType>)
    {
        const Spline spline(points, type);
        // The fraction counts points, not length: point i of five lies at i / 4, however far apart
        // they are.
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(Distance(spline.PointAt(static_cast<float>(i) / 4.0f), points[i]), 1e-4f);
        // 0.375 is midway between the two equal points, where the curve may stray a little but not
        // run off.
        EXPECT_LT(Distance(spline.PointAt(0.375f), points[1]), 1.0f);
        EXPECT_LT(Distance(Spline({{0, 0, 0}, {4, 0, 0}}, type).PointAt(0.25f), Axis::Right), 1e-4f);
    }
    const Spline square({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, SplineType::CatmullRom);
    // Midway between the upper corners Catmull-Rom gives (-p0 + 9 * p1 + 9 * p2 - p3) / 16, so y
    // is 18 / 16 = 1.125 and x is 8 / 16.
    EXPECT_LT(Distance(square.PointAt(0.5f), {0.5f, 1.125f, 0.0f}), 1e-4f);
}

} // namespace
} // namespace Engine
