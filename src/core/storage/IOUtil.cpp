/*
 * Reads and writes whole files, plain or enciphered, in the save folder and the asset folder. A
 * name becomes a path through Persistent or EditorData, and Save, Load and Exists do the common
 * work on it; the text, JSON and texture functions are layers over these. Load and the cipher
 * report failure by throwing, which their callers turn into false or nothing. A file does not
 * record whether it was enciphered, so the reader must pass the same choice the writer made.
 */
#include "core/storage/IOUtil.h"

#include "core/layers/Binder.h"
#include "core/settings/ConfigApp.h"
#include "core/storage/AesEncryptor.h"
#include "engine/assets/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace App::IOUtil
{
namespace
{

namespace fs = std::filesystem;

/// Empty in a run that stores nothing; every operation fails on that.
fs::path Persistent(std::string_view filename)
{
    const fs::path folder = Engine::DataFolder::Saves();
    return folder.empty() ? folder : folder / filename;
}

fs::path EditorData(std::string_view filename)
{
    return Engine::Assets::Folder() / filename;
}

bool Exists(const fs::path& file)
{
    std::error_code ignored;
    const fs::file_type type = fs::status(file, ignored).type();
    // When status fails, the type is none or unknown, and both count as existing. A directory
    // counts as no file.
    return type != fs::file_type::not_found && type != fs::file_type::directory;
}

bool Save(const fs::path& file, Bytes bytes, bool encrypt, bool overwrite)
{
    // An empty path, which Persistent gives when there is no save folder, has no file name and is
    // refused here, as is a name ending in a slash.
    if (!file.has_filename() || (!overwrite && Exists(file)))
        return false;
    try
    {
        if (encrypt)
            bytes = AesEncryptor::Encrypt(bytes);
        return Engine::Files::WriteAtomically(file, std::string(bytes.begin(), bytes.end()));
    }
    catch (const std::exception&)
    {
        return false;
    }
}

/// Throws what keeps the file from being read.
Bytes Load(const fs::path& file, bool encrypted)
{
    const std::optional<std::string> stored = Engine::Files::Read(file);
    if (!stored)
        throw std::runtime_error("The file cannot be read.");
    const Bytes bytes(stored->begin(), stored->end());
    // Decrypt throws when the padding does not come out right, but an enciphered file read as
    // plain comes back as its raw cipher bytes without an error.
    return encrypted ? AesEncryptor::Decrypt(bytes) : bytes;
}

std::optional<std::string> AsText(const std::optional<Bytes>& bytes)
{
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

std::string SideFileOf(std::string_view filename)
{
    return fmt::format("{}.meta", filename);
}

} // namespace

bool SaveToPersistentStorage(const Bytes& bytes, std::string_view filename, bool encrypt, bool overwrite)
{
    return Save(Persistent(filename), bytes, encrypt, overwrite);
}

bool SaveToPersistentStorage(std::string_view content, std::string_view filename, bool encrypt, bool overwrite)
{
    return Save(Persistent(filename), Bytes(content.begin(), content.end()), encrypt, overwrite);
}

std::optional<Bytes> LoadBytesFromPersistentStorage(std::string_view filename, bool encrypted)
{
    // The cause is dropped here: a missing, locked or undecipherable file all look the same to the
    // caller, who can ask FileExistsInPersistentStorage to tell a missing one.
    try
    {
        return Load(Persistent(filename), encrypted);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

std::optional<std::string> LoadStringFromPersistentStorage(std::string_view filename, bool encrypted)
{
    return AsText(LoadBytesFromPersistentStorage(filename, encrypted));
}

bool AppendTextToPersistentStorage(std::string_view text, std::string_view filename)
{
    // Enciphered files cannot grow at the end: CBC closes each message with padding, so a second
    // message stuck on would not decipher to the joined text.
    if (!Config::ConfigApp::PersistentStorageEncryptionEnabled)
        return Engine::Files::Append(Persistent(filename), text);
    Binder::Log->Error("Encryption not implemented for this function.");
    return false;
}

bool FileExistsInPersistentStorage(std::string_view filename)
{
    return Exists(Persistent(filename));
}

bool RenameFileInPersistentStorage(std::string_view filename, std::string_view newFilename)
{
    return Engine::Files::Rename(Persistent(filename), Persistent(newFilename));
}

bool SetFileAsideInPersistentStorage(std::string_view filename)
{
    return Engine::Files::SetAside(Persistent(filename));
}

bool DeleteFileFromPersistentStorage(std::string_view filename)
{
    std::error_code error;
    // fs::remove would also delete an empty directory, so directories are turned away first.
    if (fs::is_directory(Persistent(filename), error))
        return false;
    // A missing file is no error to remove, which also resets what is_directory left in error.
    fs::remove(Persistent(filename), error);
    return !error;
}

std::optional<std::vector<std::string>> GetFilesInDirectoryFromPersistentStorage(std::string_view directory)
{
    try
    {
        std::vector<std::string> names;
        // A folder that cannot be opened throws and gives nothing, while an empty one gives an
        // empty list. The order of the names is unspecified, so sort them where it matters.
        for (const fs::directory_entry& entry : fs::directory_iterator(Persistent(directory)))
        {
            if (!entry.is_directory())
                names.push_back(entry.path().filename());
        }
        return names;
    }
    catch (const fs::filesystem_error&)
    {
        return std::nullopt;
    }
}

bool SaveJsonToPersistentStorage(std::string_view json, std::string_view filename)
{
    // An existing file is replaced without asking, and the setting alone decides on enciphering,
    // so loaders must pass that same setting.
    const bool saved =
        SaveToPersistentStorage(json, filename, Config::ConfigApp::PersistentStorageEncryptionEnabled, true);
    if (!saved)
        Binder::Log->Error(fmt::format("Cannot serialize data object '{}' into persistent storage.", filename));
    return saved;
}

bool SaveToEditorDataPath(std::string_view content, std::string_view filename, bool encrypt, bool overwrite)
{
    return Save(EditorData(filename), Bytes(content.begin(), content.end()), encrypt, overwrite);
}

std::optional<Bytes> LoadBytesFromEditorDataPath(std::string_view filename, bool encrypted)
{
    try
    {
        return Load(EditorData(filename), encrypted);
    }
    catch (const std::exception& failure)
    {
        Binder::Log->Error(fmt::format("Cannot load '{}' from editor data path: {}", filename, failure.what()));
        return std::nullopt;
    }
}

std::optional<std::string> LoadStringFromEditorDataPath(std::string_view filename, bool encrypted)
{
    return AsText(LoadBytesFromEditorDataPath(filename, encrypted));
}

bool FileExistsInEditorDataPath(std::string_view filename)
{
    return Exists(EditorData(filename));
}

void CopyFileInEditorDataPath(std::string_view sourceFilename, std::string_view targetFilename, bool overwrite)
{
    // With none, an existing target makes copy_file throw rather than skip it.
    fs::copy_file(EditorData(sourceFilename), EditorData(targetFilename),
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

RawTextureMetaData RawTextureMetaData::Of(const Engine::Texture& texture)
{
    // Filled by position, so the order must match the members Width, Height, TextureFormat,
    // Mipmap.
    return {texture.Width(), texture.Height(), texture.Format(), texture.HasMipmaps()};
}

std::shared_ptr<Engine::Texture> RawTextureMetaData::GetTexture2D() const
{
    return std::make_shared<Engine::Texture>(Engine::Vector2Int(Width, Height), TextureFormat, Mipmap);
}

bool SaveRawTextureToPersistentStorage(const Engine::Texture& texture, std::string_view filename, bool overwrite)
{
    // Asked first, or the old pixels would be left with the new side file.
    if (!overwrite && FileExistsInPersistentStorage(filename))
        return false;
    const Bytes pixels(texture.RawData().begin(), texture.RawData().end());
    // The && chain stops at the first failure: a texture without pixels writes nothing, and pixels
    // are written only once their side file is stored.
    return !pixels.empty() &&
           SerializeJsonObjectToPersistentStorage(RawTextureMetaData::Of(texture), SideFileOf(filename)) &&
           SaveToPersistentStorage(pixels, filename, Config::ConfigApp::PersistentStorageEncryptionEnabled, overwrite);
}

std::shared_ptr<Engine::Texture> LoadRawTextureFromPersistentStorage(std::string_view filename, bool encrypted)
{
    const std::optional<std::string> sideFile = LoadStringFromPersistentStorage(SideFileOf(filename), encrypted);
    if (!sideFile)
        return nullptr;
    const auto metaData = JsonUtils::Deserialize<std::optional<RawTextureMetaData>>(*sideFile);
    const std::optional<Bytes> pixels = LoadBytesFromPersistentStorage(filename, encrypted);
    if (!metaData || !pixels)
        return nullptr;
    // Only invalid_argument is caught, for sizes that make no texture or pixels that do not fit.
    // The Deserialize above stands outside, so its JsonError reaches the caller.
    try
    {
        std::shared_ptr<Engine::Texture> texture = metaData->GetTexture2D();
        texture->LoadRawData(*pixels);
        return texture;
    }
    catch (const std::invalid_argument&)
    {
        return nullptr;
    }
}

} // namespace App::IOUtil
