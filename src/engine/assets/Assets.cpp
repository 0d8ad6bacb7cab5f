/*
 * Maps resource paths to files below one asset folder, and reads, parses and lists them. LoadData
 * goes through ReadText on the first request for a path and through the shared store after that.
 */
#include "engine/assets/Assets.h"

#include "engine/platform/Files.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

namespace fs = std::filesystem;

const fs::path& ShareFolder()
{
    // A program at /opt/game/bin/run gives /opt/game/share/strandvolt. The link is resolved once
    // per run.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/strandvolt";
    return folder;
}

std::string FileName(std::string_view path, std::string_view extension)
{
    return fmt::format("{}{}", path, extension);
}

} // namespace

fs::path Assets::Folder()
{
    // The folder can be asked for before a Runtime exists, so that is tested first.
    const bool chosen = Runtime::Exists() && !Runtime::Get().Options().AssetFolder.empty();
    return chosen ? Runtime::Get().Options().AssetFolder : ShareFolder() / "assets";
}

fs::path Assets::FontFolder()
{
    return ShareFolder() / "fonts";
}

bool Assets::Exists(std::string_view path, std::string_view extension)
{
    // With an error code, a failed lookup counts as absent instead of throwing.
    std::error_code error;
    return fs::is_regular_file(Folder() / FileName(path, extension), error);
}

std::string Assets::ReadText(std::string_view path, std::string_view extension)
{
    std::optional<std::string> text = Files::Read(Folder() / FileName(path, extension));
    if (!text)
        throw AssetError(fmt::format("{}{}: no such file in {}", path, extension, Folder().string()));
    return std::move(*text);
}

const DataNode& Assets::LoadData(std::string_view path)
{
    const auto parse = [&]
    { return std::make_shared<DataNode>(DataNode::Parse(ReadText(path, ".json"), FileName(path, ".json"))); };
    // If parsing throws, nothing is stored and the next call tries again.
    return *Shared<DataNode>(path, parse);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension)
{
    const fs::path root = Folder();
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that cannot be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error))
    {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace Engine
