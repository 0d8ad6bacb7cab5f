#pragma once

#include "engine/runtime/System.h"
#include "engine/scene/Event.h"

#include <string>
#include <string_view>

namespace Engine
{

enum class LogSeverity
{
    Info,
    Warning,
    Error,
    /// An exception that left a callback or routine.
    Exception,
};

/// The engine's log; reach its events with GetSystem<Log>(). Whoever writes a file or reports crashes subscribes.
/// While nobody does, or with no Runtime, everything above Info goes to the standard error stream.
class Log final : public System
{
public:
    static void Info(std::string_view message) { Write(LogSeverity::Info, message); }
    static void Warning(std::string_view message) { Write(LogSeverity::Warning, message); }
    static void Error(std::string_view message) { Write(LogSeverity::Error, message); }
    static void Write(LogSeverity severity, std::string_view message);

    /// Logs the exception that is being handled.
    static void CurrentException();

    /// The text arrives without markup.
    Event<LogSeverity, const std::string&> MessageLogged;

    /// Errors and exceptions so far in this run.
    int ErrorCount() const { return m_errorCount; }

private:
    int m_errorCount = 0;
};

/// Removes the tags <b>, <i> and <color=...> and their closers; anything else in angle brackets is text.
std::string StripMarkup(std::string_view text);

/// Makes the call; an exception that leaves it is logged and ends only that call.
template <typename Call>
void Guarded(Call&& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        Log::CurrentException();
    }
}

} // namespace Engine
