#pragma once

#include "core/tweening/TransformAnimationTask.h"

#include <any>

namespace App
{

/// Plays tween tasks one after another, in the order they were added. A task's callbacks may add and stop tasks of
/// the same runner. Disabling it cancels everything.
class TransformAnimation final : public Component
{
public:
    /// Shared with the user, who keeps it to reset it and add it again.
    using Task = std::shared_ptr<TransformAnimationTask>;

    /// Returns an id: 1 for the first, and never the same twice.
    int AddTask(Task task, bool stopAllFirst = false);

    void StopAll();
    void StopTask(int id);
    void StopTask(const TransformAnimationTask& task);

    void Pause() { m_paused = true; }
    void Play() { m_paused = false; }

    /// A task that was stopped by itself still counts until the next frame.
    bool HasTasks() const { return !m_queue.empty(); }
    /// Null when there is none.
    TransformAnimationTask* ActiveOrNextAnimationTask();
    /// The id of the task that runs next, or -1.
    int PeekNext();

    /// Advances the first task by one frame.
    void Tick();

    /// Null when the object has none.
    Engine::RectTransform* RectTm() const;

    // For the user; the runner never reads them.
    std::any Payload1;
    std::any Payload2;

private:
    struct Entry
    {
        int Id;
        /// Null once stopped.
        Task Tween;
    };

    void Update() override { Tick(); }
    void OnDisable() override;

    std::vector<Entry> m_queue;
    int m_lastId = 0;
    bool m_paused = false;
};

} // namespace App
