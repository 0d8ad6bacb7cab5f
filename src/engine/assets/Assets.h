#pragma once

#include "engine/assets/DataNode.h"
#include "engine/runtime/System.h"

#include <filesystem>
#include <map>
#include <typeindex>

namespace Engine
{

/// The stored files. A resource path is relative to the asset folder and has no extension: "Prefabs/Ui/Splash".
class Assets final : public System
{
public:
    static std::filesystem::path Folder();
    /// Holds Play-Regular.ttf and Play-Bold.ttf.
    static std::filesystem::path FontFolder();

    /// The extension includes its dot.
    static bool Exists(std::string_view path, std::string_view extension);

    /// Throws AssetError when the file cannot be read.
    static std::string ReadText(std::string_view path, std::string_view extension);

    /// The parsed ".json" file, kept for the whole run. Throws AssetError when it is missing or malformed.
    static const DataNode& LoadData(std::string_view path);

    /// The sorted resource paths of such files in the folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// The one T of this run under that key; `make()` returns a shared_ptr to it the first time.
    template <typename T, typename Make>
    static std::shared_ptr<T> Shared(std::string_view key, Make&& make)
    {
        Shelf& shelf = GetSystem<Assets>().m_shelves[typeid(T)];
        auto found = shelf.find(key);
        if (found == shelf.end())
            found =
                shelf.emplace(key, std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(make()))).first;
        return std::static_pointer_cast<T>(found->second);
    }

private:
    using Shelf = std::map<std::string, std::shared_ptr<void>, std::less<>>;

    std::map<std::type_index, Shelf> m_shelves;
};

} // namespace Engine
