#include "core/tweening/TransformAnimation.h"

#include "engine/canvas/RectTransform.h"

namespace App
{
namespace
{

/// By value, because a callback that sets its task up for the next leg replaces itself.
template <typename Callback, typename Argument>
void CallIfSet(Callback callback, Argument& argument)
{
    if (callback)
        callback(argument);
}

} // namespace

REGISTER_COMPONENT(TransformAnimation);

int TransformAnimation::AddTask(Task task, bool stopAllFirst)
{
    if (stopAllFirst)
        StopAll();
    m_queue.push_back({++m_lastId, std::move(task)});
    return m_lastId;
}

void TransformAnimation::StopAll()
{
    // What the cancel callbacks add has a later id, and stays.
    for (const int lastId = m_lastId; !m_queue.empty() && m_queue.front().Id <= lastId;)
    {
        const Entry entry = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        if (entry.Tween)
            CallIfSet(entry.Tween->CancelCallback, entry.Id);
    }
}

void TransformAnimation::StopTask(int id)
{
    const auto entry = std::ranges::find(m_queue, id, &Entry::Id);
    const Task task = entry == m_queue.end() ? nullptr : std::move(entry->Tween);
    if (task)
        CallIfSet(task->CancelCallback, id);
}

void TransformAnimation::StopTask(const TransformAnimationTask& task)
{
    const auto entry = std::ranges::find_if(m_queue, [&](const Entry& each) { return each.Tween.get() == &task; });
    if (entry != m_queue.end())
        StopTask(entry->Id);
}

TransformAnimationTask* TransformAnimation::ActiveOrNextAnimationTask()
{
    return PeekNext() < 0 ? nullptr : m_queue.front().Tween.get();
}

int TransformAnimation::PeekNext()
{
    m_queue.erase(m_queue.begin(),
                  std::ranges::find_if(m_queue, [](const Entry& each) { return each.Tween != nullptr; }));
    return m_queue.empty() ? -1 : m_queue.front().Id;
}

void TransformAnimation::Tick()
{
    if (m_paused || PeekNext() < 0)
        return;

    const auto [id, task] = m_queue.front();
    const bool wasAtStart = task->Progress() == 0.0f;
    task->Apply();
    if (wasAtStart && task->Progress() > 0.0f)
        CallIfSet(task->StartCallback, *this);

    // The start callback may have stopped it.
    if (!task->Completed() || PeekNext() != id)
        return;
    m_queue.erase(m_queue.begin());
    CallIfSet(task->EndCallback, *this);
}

Engine::RectTransform* TransformAnimation::RectTm() const
{
    return Owner().GetComponent<Engine::RectTransform>();
}

void TransformAnimation::OnDisable()
{
    m_paused = false;
    StopAll();
}

} // namespace App
