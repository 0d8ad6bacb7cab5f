#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine::Files
{

/// Nothing when the file cannot be read to its end.
std::optional<std::string> Read(const std::filesystem::path& file);

enum class WriteStep
{
    Create,
    Write,
    Sync,
    Close,
    Rename,
    SyncFolder,
};

/// Replaces the file so that, whatever happens to the program or the machine, it is the old one or the new one,
/// whole. Makes missing folders. Tests pass `failsAt` to make a step fail.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                     const std::function<bool(WriteStep)>& failsAt = {});

/// Makes the file and missing folders.
bool Append(const std::filesystem::path& file, std::string_view bytes);

/// False when the target exists.
bool Rename(const std::filesystem::path& file, const std::filesystem::path& target);

/// Renames the file to "<name>.bad", or "<name>.bad.2" and so on when that is taken.
bool SetAside(const std::filesystem::path& file);

} // namespace Engine::Files
