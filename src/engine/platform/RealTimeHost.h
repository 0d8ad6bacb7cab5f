#pragma once

#include "engine/runtime/Host.h"

namespace Engine
{

/// The part of a host that is the real clock and the real process: it paces frames by sleeping, and turns SIGINT and
/// SIGTERM into a normal quit.
class RealTimeHost : public Host
{
public:
    RealTimeHost();

    double AwaitFrame(int targetFrameRate) override;
    void DeliverEvents(Runtime& runtime) override;
    std::chrono::system_clock::time_point WallTime() const override { return std::chrono::system_clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_lastFrame;
    Clock::time_point m_nextFrame;
};

} // namespace Engine
