#pragma once

#include <filesystem>
#include <string_view>

/// Where a run keeps its files. Each path is empty when the Runtime was given no data folder.
namespace Engine::DataFolder
{

/// The persistent-data folder. A reset empties it, so nothing else may live there.
std::filesystem::path Saves();
std::filesystem::path PreferencesFile();
std::filesystem::path Logs();

/// That name in the user's data home. Throws std::runtime_error when the user has none.
std::filesystem::path DefaultFor(std::string_view name);

/// Makes the folder if it is missing. Throws std::runtime_error when it cannot be made or entered; one that can only
/// be read is still good to play from.
void Prepare(const std::filesystem::path& folder);

} // namespace Engine::DataFolder
