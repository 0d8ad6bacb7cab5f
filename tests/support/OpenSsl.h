#pragma once

#include "core/settings/BuildSettings.h"
#include "support/ChildProcess.h"

/// What the openssl program makes of a file under the game's key, with "-e" or "-d".
inline std::string OpenSsl(const std::string& direction, const std::filesystem::path& file)
{
    const auto outcome = ChildProcess::Run({"openssl", "enc", direction, "-aes-128-cbc",          //
                                            "-K", std::string(Config::BuildSettings::StorageKey), //
                                            "-iv", std::string(Config::BuildSettings::StorageIv), //
                                            "-in", file});
    if (outcome.ExitCode != 0)
        throw std::runtime_error("openssl failed on " + file.string());
    return outcome.Output;
}
