/*
 * Chooses the hero's clips from his movement and skills. The base class asks
 * OnGetTargetAnimationState for a state while no action plays, and OnSkillExecutionStep starts the
 * roll and sawblade actions that take precedence over it. LateUpdate separately blinks the eyes of
 * a menu avatar.
 */
#include "presentation/animators/HeroCharacterAnimator.h"

#include "campaign/GameState.h"
#include "core/extensions/VectorExtensions.h"
#include "engine/animation/Animated.h"
#include "engine/animation/BlendShapes.h"
#include "gameplay/characters/Character.h"
#include "gameplay/layer/Binder.h"

namespace View
{

using GameLogic::SkillType;
using Hero = HeroCharacterAnimator;

std::map<Hero::State, Hero::StateParameters> Hero::GetStateClipLinks() const
{
    return {
        {State::Idle, {{"Armature|Idle"}, 0.1f}},        {State::Idle2, {{"Armature|IdleNoAim"}, 0.1f}},
        {State::Run, {{"Armature|Run_Forward"}, 0.1f}},  {State::RunBack, {{"Armature|Run_Backwards"}, 0.1f}},
        {State::RunLeft, {{"Armature|Run_Left"}, 0.1f}}, {State::RunRight, {{"Armature|Run_Right"}, 0.1f}},
    };
}

std::map<Hero::Action, Hero::ActionParameters> Hero::GetActionClipLinks() const
{
    return {
        {Action::Dash,
         {.Names = {"Character_Rig|Dive Roll"}, .TransitionDuration = 0.01f, .DetransitionPercentage = 0.7f}},
        {Action::Sawblade,
         {.Names = {"Character_Rig|SawBlade"}, .TransitionDuration = 0.01f, .DetransitionPercentage = 0.95f}},
    };
}

void Hero::Awake()
{
    IsMenuAvatar = !GameLogic::Binder::GameState->IsGameplayRunning();
    m_eyelids = Owner().GetComponentInChildren<Engine::BlendShapes>();
    AbstractCharacterLegacyAnimator::Awake();
}

Hero::State Hero::GetRunState(const Vector3& facing, const Vector3& velocity)
{
    // This is the cosine of the angle between the two, provided that facing has unit length. Up to
    // 60 degrees counts as forward and beyond 120 as backward; between them the sign of the angle
    // picks the side.
    const float alignment = Dot(Normalized(velocity), facing);
    if (alignment < -0.5f)
        return State::RunBack;
    if (alignment >= 0.5f)
        return State::Run;
    return App::SignedAngle(facing, velocity) < 0.0f ? State::RunLeft : State::RunRight;
}

Hero::StateRequest Hero::OnGetTargetAnimationState() const
{
    // The base Update asks only after HasNothingToActOut has returned false, so the character is
    // not null.
    const GameLogic::Character& hero = *GetCharacter();
    if (hero.IsExecutingSkill(SkillType::Dash))
        return {GetActiveIdleState(), 999.0f};
    // This must precede the movement test, or a hero moving during a barrage would enter a run
    // state.
    if (hero.IsExecutingSkill(SkillType::Barrage))
        return {.Kind = State::NONE, .Speed = 0.0f, .Apply = false};
    // At 5 units a second the clip runs at 5 * 0.18 = 0.9 of its normal speed.
    if (hero.IsMoving())
        return {GetRunState(GetTransform().Forward(), hero.GetVelocity()),
                Length(hero.GetVelocity()) * RunSpeedMultiplier};
    return {GetActiveIdleState()};
}

void Hero::OnSkillExecutionStep(SkillType skill, GameLogic::SkillStep step)
{
    // Longer than the dash itself, which is over too soon for the eye to follow a roll.
    constexpr float Seconds = 0.35f;
    if (step == GameLogic::SkillStep::Start && (skill == SkillType::Dash || skill == SkillType::Sawblade))
        StartAction({.Kind = skill == SkillType::Dash ? Action::Dash : Action::Sawblade,
                     .Duration = Seconds,
                     .OverrideSelf = true});
}

void Hero::LateUpdate()
{
    // The timer counts down only for a menu avatar that has eyelids. It starts at 0, so the first
    // call closes the eyes.
    if (!IsMenuAvatar || !m_eyelids || (m_eyeBlinkTimer -= GetDeltaTime()) > 0.0f)
        return;
    m_eyesAreOpen = !m_eyesAreOpen;
    // The eyes stay shut for 0.08 seconds, then open for 4 to 5.
    m_eyeBlinkTimer = m_eyesAreOpen ? Engine::AnimationSystem::CosmeticRandom().Range(4.0f, 5.0f) : 0.08f;
    m_eyelids->SetWeight(0, m_eyesAreOpen ? 0.0f : 100.0f);
}

} // namespace View
