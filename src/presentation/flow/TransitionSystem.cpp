/*
 * Starts queued routines one at a time and makes way for the next once the running one has ended
 * well. Update takes the front of the queue only while the active id is NONE, and
 * OnTransitionEnded either resets that id or asks the program to quit.
 */
#include "presentation/flow/TransitionSystem.h"

#include "core/layers/RoutineExtensions.h"
#include "engine/platform/DataFolder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace View
{

void TransitionSystem::Update()
{
    if (m_activeTransitionId != TransitionId::NONE || m_queuedTransitions.empty())
        return;
    Transition next = std::move(m_queuedTransitions.front());
    m_queuedTransitions.pop_front();
    m_activeTransitionId = next.Id;
    App::RoutineExtensions::StartThrowingRoutine(*this, std::move(next.Steps),
                                                 std::bind_front(&TransitionSystem::OnTransitionEnded, this));
}

void TransitionSystem::OnTransitionEnded(const std::exception_ptr& failure)
{
    // Only success resets the id. After a failure it stays set, so Update starts nothing more
    // before the program quits.
    if (!failure)
    {
        m_activeTransitionId = TransitionId::NONE;
        return;
    }

    // Quitting saves the profile.
    Engine::Guarded([&] { std::rethrow_exception(failure); });
    fmt::print(stderr, "Strandvolt cannot go on: its {} failed. The log in {} says why.\n",
               EnumName(m_activeTransitionId), Engine::DataFolder::Logs().string());
    Engine::Runtime::Get().RequestQuit(EXIT_FAILURE);
}

} // namespace View
