#pragma once

#include "engine/services/CrashReporter.h"

namespace Config::ConfigCrashReporting
{

/// The same in both flavours.
inline void Configure(Engine::CrashReporter::Options& options)
{
    options.Environment = "release";
}

} // namespace Config::ConfigCrashReporting
