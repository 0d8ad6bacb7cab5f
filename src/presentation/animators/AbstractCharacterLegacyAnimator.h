#pragma once

#include "presentation/animators/AbstractCharacterAnimator.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{
class ClipPlayer;
class ClipState;
} // namespace Engine

namespace View
{

/// Cross-fades a model's clips itself. Each frame it follows a state, whose clips loop, unless an action is playing:
/// a clip that runs once, stretched to a given time, and then hands back to the states.
class AbstractCharacterLegacyAnimator : public AbstractCharacterAnimator
{
public:
    enum class State
    {
        NONE,
        Idle,
        Idle2,
        Run,
        RunBack,
        RunLeft,
        RunRight,
    };

    enum class Action
    {
        NONE,
        AttackMelee,
        AttackRanged,
        Dash,
        Sawblade,
    };

    struct StateParameters
    {
        std::vector<std::string_view> Names;
        float TransitionDuration = 0.0f;
    };

    struct ActionParameters
    {
        /// How one of several clips is chosen.
        enum class ActionPlaybackType
        {
            Random,
            Sequential,
        };

        std::vector<std::string_view> Names;
        float TransitionDuration = 0.0f;
        /// The fraction of its duration after which the action hands back.
        float DetransitionPercentage = 1.0f;
        /// The start waits a random part of this many seconds.
        float RandomDelay = 0.0f;
        ActionPlaybackType PlaybackType = ActionPlaybackType::Random;
        bool CannotBeOverriden = false;
    };

    struct ActionRequest
    {
        Action Kind = Action::NONE;
        /// Seconds.
        float Duration = 0.0f;
        /// Starts again if this same action is playing.
        bool OverrideSelf = false;
        /// Among the action's clips that the model has; the playback type decides otherwise.
        std::optional<int> ClipIndex;
        /// Fades to the pose this many seconds into the clip, and holds it.
        std::optional<float> SingleFrameTime;
    };

    struct StateRequest
    {
        State Kind = State::NONE;
        float Speed = 1.0f;
        /// False keeps the present state, and only sets the speed of this one's clips.
        bool Apply = true;
    };

    bool ShowDebugInfo = false;
    /// Shown whatever the character does.
    std::optional<StateRequest> OverrideAnimationState;

    Event<State> OnAnimationStateChanged;
    Event<Action> OnAnimationActionTriggered;

    /// An action that the model has no clip for is ignored.
    void StartAction(ActionRequest request);
    void StopAction() { m_currentAction = Action::NONE; }
    /// Switches every clip off.
    void Freeze();
    void SetDefaultPose() { SetPose(GetActiveIdleState()); }
    void ResetTransitionTimer(float duration);

    Action CurrentAction() const { return m_currentAction; }
    State TargetState() const { return m_targetState; }
    float NormalizedTransitionTime() const;
    bool HasState(State state) const { return m_states.contains(state); }
    bool HasAction(Action action) const { return m_actions.contains(action); }
    // These two throw unless HasAction.
    float GetActionDuration(Action action) const;
    const ActionParameters& GetActionParameters(Action action) const { return m_actions.at(action).Parameters; }

    void Cleanup() override { OverrideAnimationState.reset(); }

protected:
    virtual std::map<State, StateParameters> GetStateClipLinks() const { return {}; }
    virtual std::map<Action, ActionParameters> GetActionClipLinks() const { return {}; }
    virtual State GetActiveIdleState() const { return State::Idle; }
    /// Asked only for a living character in a running game.
    virtual StateRequest OnGetTargetAnimationState() const { return {GetActiveIdleState()}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Clips = std::vector<Engine::ClipState*>;

    struct StateEntry
    {
        Clips Found;
        float TransitionDuration;
    };

    struct ActionEntry
    {
        Clips Found;
        ActionParameters Parameters;
        int LastClipIndex = -1;
    };

    /// The two ends of a clip's part in the present cross-fade.
    struct Fade
    {
        float From = 0.0f;
        float To = 0.0f;
    };

    struct DelayedAction
    {
        float Delay;
        ActionRequest Request;
    };

    Clips RegisterClips(const std::vector<std::string_view>& names, bool loop);
    void SetPose(State state);
    void BeginCrossFade(float duration);
    void ApplyWeights(float progress);

    bool MayStart(const ActionRequest& request) const;
    Engine::ClipState& ChooseClip(ActionEntry& action, std::optional<int> index);
    void PlayAction(const ActionRequest& request);
    void AdvanceDelayedAction(float dt);
    void AdvanceAction(float dt);
    void FollowState(StateRequest request);
    void EnterState(State state);
    float InOwnTime(float speed) const;

    Engine::ClipPlayer* m_animation = nullptr;
    std::map<State, StateEntry> m_states;
    std::map<Action, ActionEntry> m_actions;
    std::map<Engine::ClipState*, Fade> m_fades;

    State m_targetState = State::NONE;
    Action m_currentAction = Action::NONE;
    float m_transitionTime = 0.0f;
    float m_transitionDuration = 0.0f;
    float m_actionTime = 0.0f;
    float m_actionEndTime = 0.0f;
    std::optional<DelayedAction> m_delayedAction;
};

} // namespace View
