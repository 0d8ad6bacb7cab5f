#include "engine/navigation/PathRequester.h"

namespace Engine
{

void PathSmoothing::Apply(std::vector<Vector3>& points) const
{
    if (points.size() < 2)
        return;
    for (int round = 0; round < Subdivisions; ++round)
    {
        // From the back, so that no point is overwritten before it has been moved.
        const std::size_t last = points.size() - 1;
        points.resize(2 * last + 1);
        for (std::size_t i = last; i > 0; --i)
        {
            points[2 * i] = points[i];
            points[2 * i - 1] = (points[i - 1] + points[2 * i]) * 0.5f;
        }
    }
    for (int round = 0; round < Iterations; ++round)
    {
        Vector3 before = points.front();
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            before = std::exchange(points[i], LerpUnclamped(points[i], (before + points[i + 1]) * 0.5f, Strength));
    }
}

PathRequester::PathRequester()
{
    // Enough for a winding way across an arena, halved once.
    m_path.Points.reserve(256);
}

void PathRequester::StartPath(const Vector3& from, const Vector3& to)
{
    m_from = from;
    m_to = to;
    m_wanted = true;
    if (!std::exchange(m_queued, true))
        GetSystem<PathQueue>().m_waiting.emplace_back(this);
}

void PathRequester::Answer(PathGrid* grid)
{
    m_queued = false;
    if (!std::exchange(m_wanted, false))
        return;
    m_path.Points.clear();
    if (grid && grid->FindPath(m_from, m_to, Rules, m_path.Points))
        Smoothing.Apply(m_path.Points);
    if (OnPathComplete)
        OnPathComplete(m_path);
}

void PathQueue::BeforeFixedStep()
{
    // What an answer asks for in turn waits for the next step.
    const auto count = std::ssize(m_waiting);
    for (std::ptrdiff_t i = 0; i < count; ++i)
    {
        if (PathRequester* requester = m_waiting[i].Get())
            requester->Answer(m_grid.Get());
    }
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + count);
}

} // namespace Engine
