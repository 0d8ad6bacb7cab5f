/*
 * Strips markup from log messages and hands them to the subscribers of the current Log, or to
 * stderr when there are none. In the second case Info is dropped. Exceptions caught by Guarded
 * take the same path, by way of CurrentException.
 */
#include "engine/runtime/Log.h"

#include "engine/runtime/Runtime.h"

#include <cstdio>

namespace Engine
{
namespace
{

/// The length of the markup tag that the text starts with, or 0.
std::size_t TagLength(std::string_view text)
{
    for (const std::string_view tag : {"<b>", "</b>", "<i>", "</i>", "</color>"})
    {
        if (text.starts_with(tag))
            return tag.size();
    }
    // A colour tag whose closing bracket is at index 10 has length 11. Without a closing bracket
    // the result is 0, and the characters stay as text.
    const std::size_t end = text.starts_with("<color=") ? text.find('>') : std::string_view::npos;
    return end == std::string_view::npos ? 0 : end + 1;
}

} // namespace

void Log::Write(LogSeverity severity, std::string_view message)
{
    const std::string text = StripMarkup(message);
    Log* log = Runtime::Exists() ? FindSystem<Log>() : nullptr;
    if (log && severity >= LogSeverity::Error)
        ++log->m_errorCount;

    if (log && log->MessageLogged.HasSubscribers())
        log->MessageLogged.Raise(severity, text);
    else if (severity != LogSeverity::Info)
        std::fprintf(stderr, "%s\n", text.c_str());
}

void Log::CurrentException()
{
    try
    {
        // Rethrows what the caller is handling to learn its type; outside a handler this would
        // terminate the program.
        throw;
    }
    catch (const std::exception& exception)
    {
        Write(LogSeverity::Exception, exception.what());
    }
    catch (...)
    {
        Write(LogSeverity::Exception, "An exception of an unknown kind.");
    }
}

std::string StripMarkup(std::string_view text)
{
    std::string plain;
    while (!text.empty())
    {
        const std::size_t tag = TagLength(text);
        if (tag == 0)
            plain += text.front();
        // At least one character goes in each pass, so the loop ends.
        text.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    return plain;
}

} // namespace Engine
