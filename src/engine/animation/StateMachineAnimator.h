#pragma once

#include "engine/animation/ClipPlayer.h"

#include <cstdint>

namespace Engine
{

/// Stands for a parameter's name, so that setting one every frame compares no text.
constexpr int HashParameter(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// A way from some states of a graph to another. A state is the clip of that name.
struct StateTransition
{
    struct Condition
    {
        int Parameter = 0;
        bool Wanted = true;
    };

    /// Empty for any state.
    std::vector<std::string> From;
    std::string To;
    /// All must hold.
    std::vector<Condition> When;
    /// Must have been set since the last frame.
    std::optional<int> Trigger;
    /// How much of the clip being left must have played.
    float After = 0.0f;
    /// Seconds.
    float Fade = 0.12f;
    /// Lets a shared graph name a clip that only some models have.
    bool Optional = false;
    const DataNode* Source = nullptr;
};

/// Transitions in order of precedence: a list, or the resource path of a file that holds one.
struct StateGraph
{
    std::shared_ptr<const std::vector<StateTransition>> Transitions = std::make_shared<std::vector<StateTransition>>();
};

template <>
struct FieldCodec<StateGraph>
{
    static void Read(StateGraph& value, const DataNode& node, const ReadContext&);
};

/// A clip player that picks its clips itself, from a graph and a few parameters. It begins in its "AutoPlay" clip,
/// or else its first, and forgets its state and its parameters when it is deactivated.
class StateMachineAnimator final : public ClipPlayer
{
public:
    void SetBool(int parameter, bool value);
    bool GetBool(int parameter) const;
    /// Lasts until the graph has next been looked at, whether or not a transition takes it.
    void SetTrigger(int parameter);

    /// Empty while inactive.
    std::string_view StateName() const { return m_state ? m_state->Name() : std::string_view(); }

    void Animate(float seconds) override;
    void Describe(Fields& fields) override;
    void OnTemplateLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOpen(const StateTransition& transition) const;
    void Enter(std::string_view state, float fade);

    StateGraph m_graph;
    const ClipState* m_state = nullptr;
    std::vector<int> m_trueParameters;
    std::vector<int> m_triggers;
};

} // namespace Engine
