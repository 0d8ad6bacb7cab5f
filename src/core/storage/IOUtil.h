#pragma once

#include "core/data/Base64.h"
#include "core/data/JsonUtils.h"
#include "engine/render/resources/Texture.h"

/// The game's only way to files. Names are relative to the persistent-data folder, or for the "EditorDataPath"
/// twins to the asset folder. A failure gives false or nothing, unless said otherwise; a save never leaves half a file.
namespace App::IOUtil
{

bool SaveToPersistentStorage(const Bytes& bytes, std::string_view filename, bool encrypt, bool overwrite);
bool SaveToPersistentStorage(std::string_view content, std::string_view filename, bool encrypt, bool overwrite);
std::optional<Bytes> LoadBytesFromPersistentStorage(std::string_view filename, bool encrypted);
std::optional<std::string> LoadStringFromPersistentStorage(std::string_view filename, bool encrypted);

/// Refused while files are enciphered.
bool AppendTextToPersistentStorage(std::string_view text, std::string_view filename);

/// Also true when that cannot be told, so that nobody takes a file that is out of reach for a missing one.
bool FileExistsInPersistentStorage(std::string_view filename);
/// False when the target exists.
bool RenameFileInPersistentStorage(std::string_view filename, std::string_view newFilename);
/// Renames the file to "<name>.bad", numbered if that is taken.
bool SetFileAsideInPersistentStorage(std::string_view filename);
/// True for a file that was not there.
bool DeleteFileFromPersistentStorage(std::string_view filename);
/// The names of the files directly inside; the empty name is the folder itself.
std::optional<std::vector<std::string>> GetFilesInDirectoryFromPersistentStorage(std::string_view directory);

bool SaveToEditorDataPath(std::string_view content, std::string_view filename, bool encrypt, bool overwrite);
std::optional<Bytes> LoadBytesFromEditorDataPath(std::string_view filename, bool encrypted);
std::optional<std::string> LoadStringFromEditorDataPath(std::string_view filename, bool encrypted);
bool FileExistsInEditorDataPath(std::string_view filename);
/// Throws std::filesystem::filesystem_error.
void CopyFileInEditorDataPath(std::string_view sourceFilename, std::string_view targetFilename, bool overwrite);

/// Enciphered as the settings say; a failure is logged.
bool SaveJsonToPersistentStorage(std::string_view json, std::string_view filename);

template <typename T>
bool SerializeJsonObjectToPersistentStorage(const T& dataObject, std::string_view filename)
{
    return SaveJsonToPersistentStorage(JsonUtils::Serialize(dataObject), filename);
}

// These two throw JsonError for a file that is unreadable or malformed, and give nothing for a literal null.

template <typename T>
std::optional<T> DeserializeJsonObjectFromPersistentStorage(std::string_view filename, bool encrypted)
{
    return JsonUtils::Deserialize<std::optional<T>>(LoadStringFromPersistentStorage(filename, encrypted).value_or(""));
}

template <typename T>
std::optional<T> DeserializeJsonObjectFromEditorDataPath(std::string_view filename)
{
    return JsonUtils::Deserialize<std::optional<T>>(LoadStringFromEditorDataPath(filename, false).value_or(""));
}

/// The side file of a stored texture, named like it with ".meta" added.
struct RawTextureMetaData
{
    int Width = 0;
    int Height = 0;
    Engine::TextureFormat TextureFormat{};
    bool Mipmap = false;

    static RawTextureMetaData Of(const Engine::Texture& texture);
    /// A new, empty texture. Throws std::invalid_argument when there can be none such.
    std::shared_ptr<Engine::Texture> GetTexture2D() const;

    void Members(auto&& member)
    {
        member("Width", Width);
        member("Height", Height);
        member("TextureFormat", TextureFormat);
        member("Mipmap", Mipmap);
    }
};

/// Enciphered as the settings say.
bool SaveRawTextureToPersistentStorage(const Engine::Texture& texture, std::string_view filename, bool overwrite);
/// Null when a file is unreadable or the two do not fit together. Throws JsonError for a malformed side file.
std::shared_ptr<Engine::Texture> LoadRawTextureFromPersistentStorage(std::string_view filename, bool encrypted);

} // namespace App::IOUtil
