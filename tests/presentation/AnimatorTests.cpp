/*
 * Checks how animators turn movement, attacks and pauses into clip weights and speeds. One test
 * calls the gait choice directly with angles; the others let frames run and read the live clip
 * states of a ClipPlayer. Those states are held by reference, so one variable shows the fade or
 * the swing as it goes on. The last test makes sure that animators on an object without a player
 * stay idle.
 */
#include "engine/animation/ClipPlayer.h"
#include "gameplay/layer/GameplaySystem.h"
#include "presentation/animators/DefaultEnemyStateMachineAnimator.h"
#include "presentation/animators/HeroCharacterAnimator.h"
#include "presentation/animators/MeleeBotLegacyAnimator.h"
#include "support/GameplayViewTest.h"

namespace
{

using namespace View;
using GameLogic::AttackPhase;
using State = AbstractCharacterLegacyAnimator::State;
using Action = AbstractCharacterLegacyAnimator::Action;

using AnimatorTest = GameplayViewTest;

TEST(HeroGait, FollowsTheAngleBetweenFacingAndMoving)
{
    // The angles lie just on either side of the switches: forward becomes sideways between 55 and
    // 65 degrees, sideways becomes backward between 115 and 125. A negative angle is a move to the
    // left.
    const std::pair<float, State> cases[]{{0, State::Run},        {55, State::Run},      {65, State::RunRight},
                                          {115, State::RunRight}, {125, State::RunBack}, {-90, State::RunLeft}};
    for (const auto& [degrees, gait] : cases)
        EXPECT_EQ(
            HeroCharacterAnimator::GetRunState(Axis::Right, Engine::AngleAxis(degrees, Axis::Up) * Axis::Right * 5.0f),
            gait)
            << degrees;
}

TEST_F(AnimatorTest, TheHeroFadesIntoHisRunAndBackToIdleInAPause)
{
    EnterRoom();
    const auto& animator = ViewOf(Hero()).Owner().RequireComponent<HeroCharacterAnimator>();
    const Engine::ClipState& run =
        *animator.Owner().GetComponentInChildren<Engine::ClipPlayer>()->FindClip("Armature|Run_Forward");
    RunSeconds(0.2);
    EXPECT_EQ(animator.TargetState(), State::Idle);

    // Nothing resets this input, so he is still told to run when the pause comes, and it is the
    // pause that brings him to idle.
    GameLogic::Binder::GameplaySystem->PlayerInputMoveVector = Hero().Forward();
    // Few enough frames to catch the fade half done, with the weight strictly between 0 and 1.
    RunFrames(6);
    EXPECT_TRUE(run.Weight > 0.0f && run.Weight < 1.0f) << run.Weight;
    RunSeconds(0.2);
    EXPECT_EQ(run.Weight, 1.0f);
    EXPECT_NEAR(run.Speed, 0.9f, 0.01f);

    GameLogic::Binder::GameplaySystem->IsPaused = true;
    RunSeconds(0.2);
    EXPECT_EQ(animator.TargetState(), State::Idle);
    EXPECT_EQ(run.Weight, 0.0f);
}

TEST_F(AnimatorTest, ASwingIsStretchedToItsTimeAndASecondOneStartsItAgain)
{
    // A clip two seconds long, much longer than the swing, so that the stretching shows.
    SceneObject& bot = Engine::Instantiate(
        Engine::ParseTemplate(R"({"ClipPlayer": {"Clips": {"Armature|ArmatureAction": {"Length": 2}}}})"));
    auto& animator = bot.AddComponent<MeleeBotLegacyAnimator>();
    const Engine::ClipState& swing = bot.RequireComponent<Engine::ClipPlayer>().Clips().front();

    animator.OnAttackStep(AttackPhase::ShotStart);
    RunSeconds(0.2);
    // Half the clip in 0.2 s means that the whole swing takes 0.4 s, about five times the clip's
    // own speed.
    EXPECT_NEAR(swing.NormalizedTime(), 0.5f, 0.05f);
    animator.OnAttackStep(AttackPhase::ShotStart);
    // Without a fresh start the swing would be over, 0.55 s after the first. Counted from the
    // second it is still running at 0.35 s and done at 0.45 s.
    RunSeconds(0.35);
    EXPECT_EQ(animator.CurrentAction(), Action::AttackMelee);
    RunSeconds(0.1);
    EXPECT_EQ(animator.CurrentAction(), Action::NONE);
    EXPECT_EQ(swing.Weight, 1.0f) << "it holds the last frame";
}

TEST_F(AnimatorTest, OnAModelWithoutAPlayerNothingHappens)
{
    SceneObject& bare = Engine::CreateObject("Bare");
    bare.AddComponent<HeroCharacterAnimator>().OnSkillExecutionStep(GameLogic::SkillType::Dash,
                                                                    GameLogic::SkillStep::Start);
    bare.AddComponent<MeleeBotLegacyAnimator>().OnAttackStep(AttackPhase::ShotStart);
    bare.AddComponent<DefaultEnemyStateMachineAnimator>().OnDeath();
    RunFrames(2);
    EXPECT_EQ(bare.RequireComponent<MeleeBotLegacyAnimator>().CurrentAction(), Action::NONE);
}

} // namespace
