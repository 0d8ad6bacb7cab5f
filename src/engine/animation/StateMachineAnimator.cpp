/*
 * Chooses clips by testing a list of transitions against the current state, a set of true
 * parameters and pending triggers. The graph is read first and checked against the stored clips
 * once the template is loaded. Enabling enters a first state; from then on, Animate takes at most
 * one transition per call before it advances the player. Disabling drops the state, parameters and
 * triggers.
 */
#include "engine/animation/StateMachineAnimator.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

constexpr std::size_t UsualParameterCount = 8;

bool Holds(const std::vector<int>& parameters, int parameter)
{
    return std::ranges::find(parameters, parameter) != parameters.end();
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    for (const auto word : std::views::split(text, ' '))
    {
        // Repeated spaces give empty parts, which are not names.
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    }
    return words;
}

StateTransition ReadTransition(const DataNode& node)
{
    StateTransition transition;
    std::string from, when, trigger;
    Fields fields;
    fields("From", from);
    fields("To", transition.To);
    fields("When", when);
    fields("On", trigger);
    fields("After", transition.After);
    fields("Fade", transition.Fade);
    fields("Optional", transition.Optional);
    fields.Read(node, {});

    // OnTemplateLoaded reports a missing clip through this pointer, so the node must still exist
    // by then.
    transition.Source = &node;
    transition.From = SplitWords(from);
    for (const std::string& word : SplitWords(when))
    {
        // "!Moving" becomes the hash of "Moving" with Wanted false.
        const bool negated = word.starts_with('!');
        transition.When.push_back({HashParameter(word.substr(negated ? 1 : 0)), !negated});
    }
    if (!trigger.empty())
        transition.Trigger = HashParameter(trigger);
    return transition;
}

} // namespace

REGISTER_COMPONENT(StateMachineAnimator);

void FieldCodec<StateGraph>::Read(StateGraph& value, const DataNode& node, const ReadContext&)
{
    if (node.IsString() && !Assets::Exists(node.AsString(), ".json"))
        node.Fail(fmt::format("there is no graph \"{}\"", node.AsString()));

    auto transitions = std::make_shared<std::vector<StateTransition>>();
    for (const DataNode& item : (node.IsString() ? Assets::LoadData(node.AsString()) : node).Items())
        transitions->push_back(ReadTransition(item));
    value.Transitions = std::move(transitions);
}

void StateMachineAnimator::SetBool(int parameter, bool value)
{
    // The list holds a parameter at most once, and one that is absent counts as false.
    if (!value)
        std::erase(m_trueParameters, parameter);
    else if (!GetBool(parameter))
        m_trueParameters.push_back(parameter);
}

bool StateMachineAnimator::GetBool(int parameter) const
{
    return Holds(m_trueParameters, parameter);
}

void StateMachineAnimator::SetTrigger(int parameter)
{
    // A trigger set while inactive is dropped, so it cannot fire after a later activation.
    if (IsActiveAndEnabled() && !Holds(m_triggers, parameter))
        m_triggers.push_back(parameter);
}

void StateMachineAnimator::Animate(float seconds)
{
    const std::vector<StateTransition>& transitions = *m_graph.Transitions;
    // The first open transition wins, so the order of the list decides between several.
    const auto open = std::ranges::find_if(transitions, [&](const auto& transition) { return IsOpen(transition); });
    if (open != transitions.end())
        Enter(open->To, open->Fade);
    // Triggers are cleared after the search even if none was used, and before the player advances.
    m_triggers.clear();
    ClipPlayer::Animate(seconds);
}

void StateMachineAnimator::Describe(Fields& fields)
{
    ClipPlayer::Describe(fields);
    fields("Graph", m_graph);
}

void StateMachineAnimator::OnTemplateLoaded()
{
    ClipPlayer::OnTemplateLoaded();
    for (const StateTransition& transition : *m_graph.Transitions)
    {
        const auto require = [&](const std::string& state)
        {
            // A misspelled clip name fails at loading. Optional transitions pass here and are
            // skipped by IsOpen when their target clip is absent.
            if (!transition.Optional && !StoredClips().Find(state))
                transition.Source->Fail(fmt::format("\"{}\" has no clip \"{}\"", Owner().Path(), state));
        };
        require(transition.To);
        std::ranges::for_each(transition.From, require);
    }
}

void StateMachineAnimator::OnEnable()
{
    // Clearing a vector keeps its capacity, so the usual number of parameters needs no further
    // allocation after this.
    m_trueParameters.reserve(UsualParameterCount);
    m_triggers.reserve(UsualParameterCount);
    ClipPlayer::OnEnable();

    const std::span<ClipState> clips = Clips();
    // Clips that always play are not candidates for the first state. If there are no others,
    // m_state stays null and IsOpen rejects all transitions.
    const auto first = std::ranges::find(clips, false, &ClipState::PlaysAlways);
    // A clip that the base class has already started takes precedence over the first in the list.
    if (first != clips.end())
        Enter(CurrentClip() ? CurrentClip()->Name() : first->Name(), 0.0f);
}

void StateMachineAnimator::OnDisable()
{
    ClipPlayer::OnDisable();
    Rewind();
    m_state = nullptr;
    m_trueParameters.clear();
    m_triggers.clear();
}

bool StateMachineAnimator::IsOpen(const StateTransition& transition) const
{
    // With After at 0.8, the transition stays shut until 80% of the current clip has played.
    if (!m_state || m_state->NormalizedTime() < transition.After)
        return false;
    // Only a trigger restarts the state that is playing; a condition would do so every frame.
    if (transition.Trigger ? !Holds(m_triggers, *transition.Trigger) : transition.To == m_state->Name())
        return false;
    if (!transition.From.empty() && std::ranges::find(transition.From, m_state->Name()) == transition.From.end())
        return false;
    const auto isMet = [&](const auto& condition) { return GetBool(condition.Parameter) == condition.Wanted; };
    // An empty condition list passes. The clip lookup comes last and ensures that Enter finds its
    // target.
    return std::ranges::all_of(transition.When, isMet) && StoredClips().Find(transition.To);
}

// The clip must exist, as the result of FindClip is dereferenced unchecked; IsOpen and OnEnable
// see to that.
void StateMachineAnimator::Enter(std::string_view state, float fade)
{
    CrossFade(state, fade);
    ClipState& clip = *FindClip(state);
    // A state lasts until it is left, and needs a pose to fade out of.
    if (clip.Wrap == WrapMode::Once)
        clip.Wrap = WrapMode::ClampForever;
    m_state = &clip;
}

} // namespace Engine
