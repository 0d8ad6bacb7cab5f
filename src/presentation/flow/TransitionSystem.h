#pragma once

#include "core/Prelude.h"

#include <deque>

namespace View
{

/// Runs the changes between the big phases of play one at a time, in the order they were asked for. Input and menus
/// hold still meanwhile. A transition that fails ends the program, since it would leave a black screen for ever.
class TransitionSystem final : public Component
{
public:
    enum class TransitionId
    {
        NONE,
        GameStartTransition,
        StartGameplayTransition,
        EndGameplayTransition,
    };

    static constexpr std::string_view FullName = "View.TransitionSystem";

    /// As in `EnqueueTransition(EndGameplayTransition::Id, EndGameplayTransition::ExecuteRoutine(true))`. It starts
    /// with a later update.
    void EnqueueTransition(TransitionId id, Routine routine)
    {
        m_queuedTransitions.push_back({id, std::move(routine)});
    }

    /// From the moment one is queued.
    bool InTransition() const { return m_activeTransitionId != TransitionId::NONE || !m_queuedTransitions.empty(); }
    TransitionId GetActiveTransitionId() const { return m_activeTransitionId; }

private:
    struct Transition
    {
        TransitionId Id;
        Routine Steps;
    };

    void Update() override;
    void OnTransitionEnded(const std::exception_ptr& failure);

    std::deque<Transition> m_queuedTransitions;
    TransitionId m_activeTransitionId = TransitionId::NONE;
};

} // namespace View
