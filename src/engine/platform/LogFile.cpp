#include "engine/platform/LogFile.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>

namespace Engine
{

LogFile::LogFile()
{
    if (!DataFolder::Logs().empty())
        m_file = DataFolder::Logs() / "game.log";
    std::error_code ignored;
    std::filesystem::remove(m_file, ignored);
    GetSystem<Log>().MessageLogged.Add(this, &LogFile::OnMessageLogged);
}

LogFile::~LogFile()
{
    GetSystem<Log>().MessageLogged.RemoveAll(this);
}

void LogFile::OnMessageLogged(LogSeverity severity, const std::string& text)
{
    const std::string line = fmt::format("{}{}\n", severity == LogSeverity::Exception ? "Exception: " : "", text);
    // There is nowhere to report that the log cannot be written; the game goes on without it.
    if (!m_file.empty())
        Files::Append(m_file, fmt::format("[{:9.3f}] {}", Time::UnscaledNow(), line));
    if (severity != LogSeverity::Info)
        std::fputs(line.c_str(), stderr);
}

} // namespace Engine
