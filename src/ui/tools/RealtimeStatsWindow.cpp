/*
 * Keeps a fixed set of slots, each a value with a countdown to its expiry, and sums the live ones
 * into rates. Tick drives the clock: without it no value ages and no time counts as elapsed.
 */
#include "ui/tools/RealtimeStatsWindow.h"

#include <algorithm>
#include <stdexcept>

namespace View
{

RealtimeStatsWindow::RealtimeStatsWindow(int maxCapacity, float windowWidthSeconds)
    : m_windowWidthSeconds(windowWidthSeconds)
{
    // AddDatapoint writes to a slot without checking, so there must be one.
    if (maxCapacity < 1)
        throw std::invalid_argument("A stats window needs room for at least one value.");
    m_datapoints.resize(static_cast<std::size_t>(maxCapacity));
}

void RealtimeStatsWindow::AddDatapoint(double value, DatapointType type)
{
    m_datapoints[m_nextFreeDatapoint] = {.Timer = m_windowWidthSeconds, .Value = value, .Type = type};
    // A free slot's timer is 0, so this finds the first free one or else the oldest.
    const auto next = std::ranges::min_element(m_datapoints, {}, &Datapoint::Timer);
    m_nextFreeDatapoint = static_cast<std::size_t>(next - m_datapoints.begin());
}

void RealtimeStatsWindow::Tick(float dt)
{
    // Held at 0, so expired slots tie and count as free.
    for (Datapoint& point : m_datapoints)
        point.Timer = std::max(point.Timer - dt, 0.0f);
    m_totalTimeElapsed += dt;
}

void RealtimeStatsWindow::Reset()
{
    for (Datapoint& point : m_datapoints)
        point.Timer = 0.0f;
    m_totalTimeElapsed = 0.0f;
}

RealtimeStatsWindow::Rates RealtimeStatsWindow::GetStats() const
{
    // With a 10 second window, a sum of 20 after 4 seconds gives 5 per second, and after 10 or
    // more gives 2. Before the first Tick the whole window is the divisor, which avoids dividing
    // by an elapsed time of 0.
    const float seconds =
        m_totalTimeElapsed > 0.0f ? std::min(m_totalTimeElapsed, m_windowWidthSeconds) : m_windowWidthSeconds;
    const auto rateOf = [&](DatapointType type)
    {
        double sum = 0.0;
        for (const Datapoint& point : m_datapoints)
            sum += point.IsActive() && point.Type == type ? point.Value : 0.0;
        return sum / seconds;
    };
    return {rateOf(DatapointType::A), rateOf(DatapointType::B), rateOf(DatapointType::C)};
}

const RealtimeStatsWindow::Datapoint* RealtimeStatsWindow::GetNextFreeDatapoint() const
{
    const auto found = std::ranges::find_if_not(m_datapoints, &Datapoint::IsActive);
    return found == m_datapoints.end() ? nullptr : &*found;
}

} // namespace View
