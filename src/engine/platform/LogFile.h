#pragma once

#include "engine/runtime/Log.h"

#include <filesystem>

namespace Engine
{

/// Writes this run's log to game.log in the log folder, and its warnings and errors to the terminal as well.
class LogFile final : public System
{
public:
    LogFile();
    ~LogFile() override;

private:
    void OnMessageLogged(LogSeverity severity, const std::string& text);

    std::filesystem::path m_file;
};

} // namespace Engine
