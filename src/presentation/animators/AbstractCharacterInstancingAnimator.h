#pragma once

#include "presentation/animators/AbstractCharacterAnimator.h"

#include <map>
#include <string_view>

namespace Engine
{
class InstancedAnimationComponent;
}

namespace View
{

/// Drives a crowd model by clip name alone: a looping state, and actions that play to their end.
class AbstractCharacterInstancingAnimator : public AbstractCharacterAnimator
{
public:
    enum class State
    {
        NONE,
        Idle,
        Run,
    };

    enum class Action
    {
        NONE,
        AttackMelee,
    };

    struct ClipLink
    {
        std::string_view Name;
        float TransitionDuration = 0.0f;
    };

    // One without a clip is ignored.
    void StartAction(Action action);
    void StartState(State state);

protected:
    virtual std::map<State, ClipLink> GetStateClipLinks() const { return {}; }
    virtual std::map<Action, ClipLink> GetActionClipLinks() const { return {}; }
    /// Asked only for a living character in a running game.
    virtual State OnGetTargetAnimationState() const { return State::Idle; }

private:
    void Awake() override;
    void Update() override;

    Engine::InstancedAnimationComponent* m_animator = nullptr;
    std::map<State, ClipLink> m_stateParameters;
    std::map<Action, ClipLink> m_actionParameters;
};

} // namespace View
