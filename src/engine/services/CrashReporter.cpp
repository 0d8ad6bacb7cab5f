/*
 * Listens to the log from Start on and writes a file for each exception message, up to a limit per
 * run; the destructor unsubscribes so that the log does not call a destroyed object.
 */
#include "engine/services/CrashReporter.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>

namespace Engine
{

LocalCrashReporter::~LocalCrashReporter()
{
    GetSystem<Log>().MessageLogged.RemoveAll(this);
}

void LocalCrashReporter::Start(Options options)
{
    m_options = std::move(options);
    GetSystem<Log>().MessageLogged.Add(this, &LocalCrashReporter::OnMessageLogged);
}

void LocalCrashReporter::OnMessageLogged(LogSeverity severity, const std::string& text)
{
    // An update that throws does so every frame; the first few reports say it all.
    constexpr int MaxReportsPerRun = 10;
    if (severity != LogSeverity::Exception || DataFolder::Logs().empty() || m_reportCount == MaxReportsPerRun)
        return;

    const std::time_t now = std::chrono::system_clock::to_time_t(Runtime::Get().GetHost().WallTime());
    // The counter keeps reports of the same second apart: at time 1000 the first two are
    // crash-1000-1.txt and crash-1000-2.txt.
    Files::Append(DataFolder::Logs() / fmt::format("crash-{}-{}.txt", now, ++m_reportCount),
                  fmt::format("environment: {}\nframe: {}\n\n{}\n", m_options.Environment, Time::FrameCount(), text));
}

} // namespace Engine
