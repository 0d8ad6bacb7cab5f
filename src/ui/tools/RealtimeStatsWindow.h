#pragma once

#include <vector>

namespace View
{

/// Rates per second of three kinds of value over the last few seconds. When it is full the oldest value makes room.
class RealtimeStatsWindow
{
public:
    enum class DatapointType
    {
        A,
        B,
        C,
    };

    struct Datapoint
    {
        /// Seconds until it drops out of the window.
        float Timer = 0.0f;
        double Value = 0.0;
        DatapointType Type = DatapointType::A;

        bool IsActive() const { return Timer > 0.0f; }
    };

    struct Rates
    {
        double TypeA = 0.0;
        double TypeB = 0.0;
        double TypeC = 0.0;
    };

    /// Throws std::invalid_argument for a capacity below 1.
    RealtimeStatsWindow(int maxCapacity, float windowWidthSeconds);

    void AddDatapoint(double value, DatapointType type);
    void Tick(float dt);
    void Reset();

    /// Over the time that has passed, until that fills the window.
    Rates GetStats() const;
    /// Null when it is full.
    const Datapoint* GetNextFreeDatapoint() const;

private:
    std::vector<Datapoint> m_datapoints;
    std::size_t m_nextFreeDatapoint = 0;
    float m_windowWidthSeconds;
    float m_totalTimeElapsed = 0.0f;
};

} // namespace View
