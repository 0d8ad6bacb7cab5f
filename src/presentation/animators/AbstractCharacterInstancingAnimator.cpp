/*
 * Fades a crowd model between named clips. Awake fills two link tables, StartState and StartAction
 * look clips up in them, and Update returns to the wanted state once a clip that does not repeat
 * has ended.
 */
#include "presentation/animators/AbstractCharacterInstancingAnimator.h"

#include "engine/animation/InstancedAnimationComponent.h"

namespace View
{

void AbstractCharacterInstancingAnimator::Awake()
{
    m_animator = Owner().GetComponentInChildren<Engine::InstancedAnimationComponent>();
    if (!m_animator)
        return;
    m_stateParameters = GetStateClipLinks();
    m_actionParameters = GetActionClipLinks();
}

void AbstractCharacterInstancingAnimator::StartAction(Action action)
{
    // Without an animator Awake leaves both tables empty, so the lookup fails before m_animator is
    // used.
    if (const auto link = m_actionParameters.find(action); link != m_actionParameters.end())
        m_animator->CrossFade(link->second.Name, link->second.TransitionDuration);
}

void AbstractCharacterInstancingAnimator::StartState(State state)
{
    if (const auto link = m_stateParameters.find(state); link != m_stateParameters.end())
        m_animator->CrossFade(link->second.Name, link->second.TransitionDuration);
}

void AbstractCharacterInstancingAnimator::Update()
{
    if (!m_animator || !m_animator->IsReady())
        return;
    const Engine::ClipState* playing = m_animator->IsPlaying() ? m_animator->CurrentClip() : nullptr;
    // A clip that does not repeat is taken for an action under way, which a state would cut short.
    if (playing && !playing->Repeats())
        return;

    const State state = HasNothingToActOut() ? State::Idle : OnGetTargetAnimationState();
    const auto link = m_stateParameters.find(state);
    if (link != m_stateParameters.end() && (!playing || playing->Name() != link->second.Name))
        StartState(state);
}

} // namespace View
