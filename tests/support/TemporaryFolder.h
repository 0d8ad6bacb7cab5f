#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "strandvolt-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a folder like " + pattern);
        m_path = pattern;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    bool Holds(const std::string& name) const { return std::filesystem::exists(m_path / name); }

    void Write(const std::string& name, std::string_view bytes) const
    {
        std::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }

    /// Empty when there is no such file.
    std::string Read(const std::string& name) const
    {
        std::ifstream file(m_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path m_path;
};

/// A base class that comes before EngineTest, for a fixture whose Runtime needs a folder.
struct WithTemporaryFolder
{
    TemporaryFolder m_folder;
};
