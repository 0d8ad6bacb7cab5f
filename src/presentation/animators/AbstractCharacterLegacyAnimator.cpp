/*
 * Blends a model's clips by setting their weights directly. Awake collects the clips that the
 * model has and gives each a Fade entry, which the other methods rely on. SetPose, EnterState and
 * PlayAction call BeginCrossFade, which aims every weight at 0, and then aim the chosen clips at
 * 1. Each Update starts a delayed action that has come due, advances the playing action or else
 * follows a state, and applies the weights.
 */
#include "presentation/animators/AbstractCharacterLegacyAnimator.h"

#include "engine/animation/ClipPlayer.h"
#include "ui/layer/Binder.h"

namespace View
{

using Engine::AnimationSystem;
using Engine::ClipState;
using Animator = AbstractCharacterLegacyAnimator;

void Animator::Awake()
{
    m_animation = Owner().GetComponentInChildren<Engine::ClipPlayer>(Inactive::Include);
    if (!m_animation)
        return;

    for (const auto& [state, parameters] : GetStateClipLinks())
    {
        // Entries are made only for clips that were found, so Found is not empty when front() or
        // the modulo in ChooseClip uses it.
        if (Clips found = RegisterClips(parameters.Names, true); !found.empty())
            m_states.emplace(state, StateEntry{std::move(found), parameters.TransitionDuration});
    }
    // NONE shares Idle's clips, so a request for NONE can still set their speed.
    if (HasState(State::Idle))
        m_states.emplace(State::NONE, m_states.at(State::Idle));

    for (const auto& [action, parameters] : GetActionClipLinks())
    {
        if (Clips found = RegisterClips(parameters.Names, false); !found.empty())
            m_actions.emplace(action, ActionEntry{std::move(found), parameters});
    }
}

Animator::Clips Animator::RegisterClips(const std::vector<std::string_view>& names, bool loop)
{
    Clips found;
    for (const std::string_view name : names)
    {
        if (ClipState* clip = m_animation->FindClip(name))
        {
            // A clip listed by both a state and an action keeps one fade and the wrap mode set
            // last, which is the action's.
            clip->Wrap = loop ? Engine::WrapMode::Loop : Engine::WrapMode::ClampForever;
            m_fades.try_emplace(clip);
            found.push_back(clip);
        }
    }
    return found;
}

void Animator::OnEnable()
{
    // Forgetting the old target makes the next Update fade its state in afresh, even if it is the
    // same one as before.
    m_targetState = State::NONE;
    m_currentAction = Action::NONE;
    m_delayedAction.reset();
    if (!m_animation)
        return;
    m_animation->SetEnabled(true);
    SetDefaultPose();
}

void Animator::OnDisable()
{
    if (m_animation)
        m_animation->SetEnabled(false);
}

void Animator::SetPose(State state)
{
    // A duration of 0 with progress 1 puts the pose in place at once. If the state has no clips,
    // every weight drops to 0.
    BeginCrossFade(0.0f);
    if (HasState(state))
    {
        ClipState& clip = *m_states.at(state).Found.front();
        clip.Enabled = true;
        clip.Speed = 1.0f;
        clip.SetNormalizedTime(0.3f);
        m_fades.at(&clip).To = 1.0f;
    }
    ApplyWeights(1.0f);
}

void Animator::Freeze()
{
    for (const auto& [clip, fade] : m_fades)
        clip->Enabled = false;
}

void Animator::ResetTransitionTimer(float duration)
{
    m_transitionTime = 0.0f;
    m_transitionDuration = duration;
}

float Animator::NormalizedTransitionTime() const
{
    return m_transitionDuration == 0.0f ? 1.0f : Engine::Clamp01(m_transitionTime / m_transitionDuration);
}

float Animator::GetActionDuration(Action action) const
{
    return m_actions.at(action).Found.front()->Length();
}

void Animator::BeginCrossFade(float duration)
{
    // Starting from the present weight keeps an interrupted fade smooth: a clip caught at 0.6
    // passes 0.3 halfway and ends at 0.
    for (auto& [clip, fade] : m_fades)
        fade = {.From = clip->Weight, .To = 0.0f};
    ResetTransitionTimer(duration);
}

void Animator::ApplyWeights(float progress)
{
    for (const auto& [clip, fade] : m_fades)
        clip->Weight = Engine::Lerp(fade.From, fade.To, progress);
}

/// The clip player runs on scaled time.
float Animator::InOwnTime(float speed) const
{
    // At a time scale of 0.5 a speed of 1 becomes 2, which cancels the slowdown. At a scale of 0
    // the speed is left alone, to avoid dividing by zero.
    return UseUnscaledTime && Engine::Time::Scale() > 0.0f ? speed / Engine::Time::Scale() : speed;
}

void Animator::Update()
{
    if (!m_animation || !m_animation->IsActiveAndEnabled())
        return;
    const float dt = GetDeltaTime();
    AdvanceDelayedAction(dt);

    if (m_currentAction != Action::NONE)
        AdvanceAction(dt);
    else if (OverrideAnimationState)
        FollowState(*OverrideAnimationState);
    else
        FollowState(HasNothingToActOut() ? StateRequest{GetActiveIdleState()} : OnGetTargetAnimationState());

    // The timer moves on after the weights are set, so a fade that takes time shows its starting
    // weights first.
    ApplyWeights(NormalizedTransitionTime());
    m_transitionTime += dt;
}

void Animator::FollowState(StateRequest request)
{
    if (!HasState(request.Kind))
        return;
    if (request.Apply && request.Kind != m_targetState)
        EnterState(request.Kind);
    // Speeds are set on every call, not just on entry, so a run can follow a changing pace.
    for (ClipState* clip : m_states.at(request.Kind).Found)
        clip->Speed = InOwnTime(request.Speed);
}

void Animator::EnterState(State state)
{
    const StateEntry& entry = m_states.at(state);
    m_targetState = state;
    BeginCrossFade(entry.TransitionDuration);

    // A random phase keeps a crowd out of step.
    const float phase = AnimationSystem::CosmeticRandom().Value();
    // A state's clips all play together at the same phase, whereas an action plays just one of its
    // clips.
    for (ClipState* clip : entry.Found)
    {
        clip->Enabled = true;
        clip->SetNormalizedTime(phase);
        m_fades.at(clip).To = 1.0f;
    }
    OnAnimationStateChanged.Raise(state);
}

void Animator::StartAction(ActionRequest request)
{
    if (ShowDebugInfo)
        Binder::Log->Debug(fmt::format("{} {} StartAction(): {} duration={}", Engine::Time::FrameCount(),
                                       Owner().Name(), EnumName(request.Kind), request.Duration));
    if (!HasAction(request.Kind))
        return;

    // PlayAction divides by the duration, so it must not be zero.
    request.Duration = std::max(request.Duration, 0.01f);
    // There is a single slot, so a newer delayed action replaces one still waiting. MayStart is
    // asked when the wait is over, not here.
    if (const float longestDelay = GetActionParameters(request.Kind).RandomDelay; longestDelay > 0.0f)
        m_delayedAction = {AnimationSystem::CosmeticRandom().Value() * longestDelay, request};
    else
        PlayAction(request);
}

void Animator::AdvanceDelayedAction(float dt)
{
    // The slot is emptied before PlayAction raises its event, so a delayed action queued by a
    // listener is not lost.
    if (m_delayedAction && (m_delayedAction->Delay -= dt) <= 0.0f)
        PlayAction(std::exchange(m_delayedAction, std::nullopt)->Request);
}

bool Animator::MayStart(const ActionRequest& request) const
{
    if (m_currentAction == Action::NONE)
        return true;
    return (request.Kind != m_currentAction || request.OverrideSelf) &&
           !GetActionParameters(m_currentAction).CannotBeOverriden;
}

ClipState& Animator::ChooseClip(ActionEntry& action, std::optional<int> index)
{
    const int count = static_cast<int>(action.Found.size());
    if (index)
        return *action.Found.at(*index);
    if (action.Parameters.PlaybackType == ActionParameters::ActionPlaybackType::Random)
        return *action.Found[AnimationSystem::CosmeticRandom().Range(0, count)];
    // The index starts at -1, so three clips play as 0, 1, 2, 0. Random and explicit choices do
    // not move it.
    action.LastClipIndex = (action.LastClipIndex + 1) % count;
    return *action.Found[action.LastClipIndex];
}

void Animator::PlayAction(const ActionRequest& request)
{
    if (!MayStart(request))
        return;
    if (!m_animation->IsEnabled())
    {
        Binder::Log->Warning("Animation component was disabled, enabling it");
        m_animation->SetEnabled(true);
    }

    ActionEntry& action = m_actions.at(request.Kind);
    ClipState& clip = ChooseClip(action, request.ClipIndex);
    BeginCrossFade(request.SingleFrameTime ? request.Duration : action.Parameters.TransitionDuration);
    m_fades.at(&clip).To = 1.0f;
    clip.Enabled = true;
    clip.Time = request.SingleFrameTime.value_or(0.0f);
    // A clip of 1.2 seconds asked to last 0.4 runs at speed 3. A single frame is held by a speed
    // of 0.
    clip.Speed = request.SingleFrameTime ? 0.0f : InOwnTime(clip.Length() / request.Duration);

    m_currentAction = request.Kind;
    m_actionTime = 0.0f;
    m_actionEndTime = request.Duration * action.Parameters.DetransitionPercentage;
    // So that the state fades in again afterwards, even if it is the same one.
    m_targetState = State::NONE;
    OnAnimationActionTriggered.Raise(request.Kind);
}

void Animator::AdvanceAction(float dt)
{
    // The action's clock waits for the fade-in. With a duration of 0.35 and a fraction of 0.7, the
    // action ends once more than 0.245 seconds have passed after the fade, and the next Update
    // follows a state.
    if (NormalizedTransitionTime() < 1.0f)
        return;
    if (m_actionTime > m_actionEndTime)
        StopAction();
    m_actionTime += dt;
}

} // namespace View
