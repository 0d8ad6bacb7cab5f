/*
 * Formats messages with their channel and level and passes them to the engine's log. The public
 * methods differ in the level text and in the engine function they call, and exceptions are turned
 * into text before taking the ordinary error path.
 */
#include "core/logging/Logger.h"

#include "engine/runtime/Log.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace App
{
namespace
{

std::string TypeNameOf(const std::exception& exception)
{
    // The reference is to a polymorphic type, so typeid gives the class that was thrown, not
    // std::exception.
    const char* mangled = typeid(exception).name();
    // The demangler allocates its result with malloc, so it must be released with free. On failure
    // it returns null, and the mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : mangled;
}

} // namespace

void Logger::Debug(std::string_view message) const
{
    // Debug messages share the engine's Info level, so only the decorated text tells the two
    // apart.
    Engine::Log::Info(Decorate(message, LogLevel::Debug, m_channel));
}

void Logger::Info(std::string_view message) const
{
    Engine::Log::Info(Decorate(message, LogLevel::Info, m_channel));
}

void Logger::Warning(std::string_view message) const
{
    Engine::Log::Warning(Decorate(message, LogLevel::Warning, m_channel));
}

void Logger::Error(std::string_view message) const
{
    Engine::Log::Error(Decorate(message, LogLevel::Error, m_channel));
}

void Logger::Error(const std::exception& exception) const
{
    Error(fmt::format("{}: {}", TypeNameOf(exception), exception.what()));
}

std::string Logger::Decorate(std::string_view message, LogLevel level, LogChannel channel)
{
    // An error "timeout" on the network channel becomes "<b>Network</b> | <b>Error</b> | timeout".
    return fmt::format("{} | {} | {}", GetChannelText(channel), GetLevelText(level), message);
}

std::string_view Logger::GetChannelText(LogChannel channel)
{
    switch (channel)
    {
    case LogChannel::App: return "<b>App</b>";
    case LogChannel::GameLogic: return "<b>GameLogic</b>";
    case LogChannel::Network: return "<b>Network</b>";
    case LogChannel::View: return "<b>View</b>";
    // Only single flags have a name here; None, External and combinations such as Internal (15)
    // end up in this case.
    default: return " UNKNOWN ";
    }
}

std::string_view Logger::GetLevelText(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug: return "<b>Debug</b>";
    case LogLevel::Info: return "<b>Info</b>";
    case LogLevel::Warning: return "<b>Warning</b>";
    case LogLevel::Error: return "<b>Error</b>";
    default: return "UNKNOWN";
    }
}

void Assert::IsTrue(bool condition, std::string_view message)
{
    if (!condition)
        Engine::Log::Error(fmt::format("Assertion failed: {}", message));
}

} // namespace App
