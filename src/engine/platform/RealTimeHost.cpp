#include "engine/platform/RealTimeHost.h"

#include "engine/runtime/Runtime.h"

#include <csignal>
#include <thread>
#include <utility>

namespace Engine
{
namespace
{

volatile std::sig_atomic_t quitSignalled = 0;

} // namespace

RealTimeHost::RealTimeHost()
{
    quitSignalled = 0;
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { quitSignalled = 1; });
}

double RealTimeHost::AwaitFrame(int targetFrameRate)
{
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(targetFrameRate, 1);
    std::this_thread::sleep_until(m_nextFrame);
    const Clock::time_point now = Clock::now();
    if (m_lastFrame == Clock::time_point())
        m_lastFrame = now - period;

    // Counted from when this frame was due, so that oversleeping does not add up; a late frame is not made up for.
    m_nextFrame = std::max(m_nextFrame + period, now + period / 2);
    return std::chrono::duration<double>(now - std::exchange(m_lastFrame, now)).count();
}

void RealTimeHost::DeliverEvents(Runtime& runtime)
{
    if (quitSignalled)
        runtime.RequestQuit();
}

} // namespace Engine
