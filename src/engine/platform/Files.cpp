/*
 * Reads, writes and renames whole files through POSIX calls, reporting file errors in the return
 * value. A failed open is carried along in Descriptor and shows in the first operation on it.
 * WriteAtomically fills a sibling file and renames it over the target, so the old content stays in
 * place until the new one is complete.
 */
#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Engine::Files
{
namespace
{

namespace fs = std::filesystem;

class Descriptor
{
public:
    Descriptor(const fs::path& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool IsOpen() const { return m_number >= 0; }
    bool Sync() const { return IsOpen() && ::fsync(m_number) == 0; }
    // The number is given up before the result is known, so the destructor cannot close it a
    // second time, even after a failure.
    bool Close() { return IsOpen() && ::close(std::exchange(m_number, -1)) == 0; }

    bool WriteAll(std::string_view bytes) const
    {
        // One write may take only part: if 4096 of 10000 bytes go out, the loop carries on with
        // 5904. An interrupted call removes nothing and is repeated.
        while (IsOpen() && !bytes.empty())
        {
            const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        // Not simply true, or writing no bytes to a file that failed to open would pass.
        return IsOpen();
    }

    std::optional<std::string> ReadAll() const
    {
        std::string bytes;
        std::array<char, 16384> buffer;
        // A count of 0 is the end of the file. On a failed open the first read fails, which gives
        // nothing rather than an empty string.
        for (ssize_t count = 0; (count = ::read(m_number, buffer.data(), buffer.size())) != 0;)
        {
            if (count < 0 && errno != EINTR)
                return std::nullopt;
            bytes.append(buffer.data(), std::max<ssize_t>(count, 0));
        }
        return bytes;
    }

private:
    int m_number;
};

/// A failure shows when the file is opened.
void MakeFolderOf(const fs::path& file)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
}

bool IsTaken(const fs::path& path)
{
    std::error_code ignored;
    // The link itself is looked at, so a dangling symbolic link also counts as taken.
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

std::optional<std::string> Read(const fs::path& file)
{
    return Descriptor(file, O_RDONLY).ReadAll();
}

bool WriteAtomically(const fs::path& file, std::string_view bytes, const std::function<bool(WriteStep)>& failsAt)
{
    const auto may = [&](WriteStep step) { return !failsAt || !failsAt(step); };
    MakeFolderOf(file);

    // Named after the process, so that two running games never write into one sibling.
    const fs::path sibling = fmt::format("{}.{}.tmp", file.string(), ::getpid());
    Descriptor out(sibling, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the bytes must be on disk before the rename, or a crash could leave the
    // name on an incomplete file. The first step that fails stops the rest.
    const bool replaced = may(WriteStep::Create) && out.IsOpen() &&       //
                          may(WriteStep::Write) && out.WriteAll(bytes) && //
                          may(WriteStep::Sync) && out.Sync() &&           //
                          may(WriteStep::Close) && out.Close() &&         //
                          may(WriteStep::Rename) && ::rename(sibling.c_str(), file.c_str()) == 0;
    if (!replaced)
    {
        ::unlink(sibling.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last. False here means that the new file is
    // already in place but may not survive a crash. The "." turns the empty parent of a bare file
    // name into the current folder.
    return may(WriteStep::SyncFolder) && Descriptor(file.parent_path() / ".", O_RDONLY | O_DIRECTORY).Sync();
}

bool Append(const fs::path& file, std::string_view bytes)
{
    MakeFolderOf(file);
    Descriptor out(file, O_WRONLY | O_CREAT | O_APPEND);
    return out.WriteAll(bytes) && out.Close();
}

bool Rename(const fs::path& file, const fs::path& target)
{
    // A plain rename would silently replace an existing target.
    return !IsTaken(target) && ::rename(file.c_str(), target.c_str()) == 0;
}

bool SetAside(const fs::path& file)
{
    fs::path target = file.string() + ".bad";
    for (int number = 2; IsTaken(target); ++number)
        target = fmt::format("{}.bad.{}", file.string(), number);
    return Rename(file, target);
}

} // namespace Engine::Files
