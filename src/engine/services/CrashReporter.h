#pragma once

#include "engine/runtime/Log.h"

namespace Engine
{

/// Hears of every exception that leaves a callback or routine.
class CrashReporter : public System
{
public:
    struct Options
    {
        std::string Environment;
    };

    virtual void Start(Options options) = 0;
};

/// Writes each report as a file in the log folder.
class LocalCrashReporter final : public CrashReporter
{
public:
    ~LocalCrashReporter() override;

    void Start(Options options) override;

private:
    void OnMessageLogged(LogSeverity severity, const std::string& text);

    Options m_options;
    int m_reportCount = 0;
};

} // namespace Engine
