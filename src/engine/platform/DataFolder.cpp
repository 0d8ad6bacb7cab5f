/*
 * Places a run's files under the data folder from the Runtime's options, and picks or prepares
 * such a folder.
 */
#include "engine/platform/DataFolder.h"

#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace Engine::DataFolder
{
namespace
{

namespace fs = std::filesystem;

fs::path Within(std::string_view name)
{
    const fs::path& root = Runtime::Get().Options().DataFolder;
    // Joining a name to an empty root would give a relative path, and files would land in the
    // working directory.
    return root.empty() ? fs::path() : root / name;
}

fs::path AbsolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    // A relative value counts as unset.
    return value && *value == '/' ? value : "";
}

} // namespace

fs::path Saves()
{
    return Within("save");
}

fs::path PreferencesFile()
{
    return Within("preferences.json");
}

fs::path Logs()
{
    return Within("logs");
}

fs::path DefaultFor(std::string_view name)
{
    if (const fs::path dataHome = AbsolutePathIn("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / name;
    if (const fs::path home = AbsolutePathIn("HOME"); !home.empty())
        return home / ".local/share" / name;
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir.");
}

void Prepare(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // Write access is not asked for, so a read-only folder passes. errno is taken before another
    // call can change it.
    if (!error && ::access(folder.c_str(), R_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}.", folder.string(), error.message()));
    // A failure here is ignored, as a read-only folder cannot take a new one.
    fs::create_directories(folder / "save", error);
}

} // namespace Engine::DataFolder
