#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace App
{

/// Flags.
enum class LogChannel
{
    None = 0,
    App = 1,
    GameLogic = 2,
    Network = 4,
    View = 8,
    Internal = 15,
    External = 16,
    All = 31,
};

enum class LogLevel
{
    None,
    Debug,
    Info,
    Warning,
    Error,
};

constexpr bool HasChannel(LogChannel flag, LogChannel channel)
{
    return (static_cast<int>(flag) & static_cast<int>(channel)) != 0;
}

constexpr bool ShouldBeLoggedWithMinLevel(LogLevel messageLevel, LogLevel minLogLevel)
{
    return minLogLevel != LogLevel::None && messageLevel >= minLogLevel;
}

/// One layer's voice in the engine's log. It filters nothing.
class Logger
{
public:
    explicit constexpr Logger(LogChannel channel) : m_channel(channel) {}

    void Debug(std::string_view message) const;
    void Info(std::string_view message) const;
    void Warning(std::string_view message) const;
    void Error(std::string_view message) const;
    /// Its type, then its message.
    void Error(const std::exception& exception) const;

    static std::string Decorate(std::string_view message, LogLevel level, LogChannel channel);
    static std::string_view GetChannelText(LogChannel channel);
    static std::string_view GetLevelText(LogLevel level);

private:
    LogChannel m_channel;
};

namespace Assert
{
/// Logs an error when the condition is false; the caller goes on.
void IsTrue(bool condition, std::string_view message);
} // namespace Assert

} // namespace App
