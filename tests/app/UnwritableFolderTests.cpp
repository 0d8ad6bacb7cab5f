/*
 * Tests that the game stays playable and loses no progress when its folder cannot be written.
 * SetUp stores a good profile, then a guard object makes writing fail while PlayAndTryToSave
 * boots, tries to save and fights. The guard must be gone before ExpectNothingLost, which compares
 * the stored profile with the old one and then needs a save to succeed.
 */
#include "support/GameFlowTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace View
{
namespace
{

namespace fs = std::filesystem;

/// While it lives, a write fails after a file's first few bytes.
class FullDisk
{
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        // The soft limit alone drops to 16 bytes. The hard limit stays, so the destructor may
        // raise the soft one again without privileges.
        const rlimit few{.rlim_cur = 16, .rlim_max = m_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &few);
    }

    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
    // the write returns an error instead. This initializer runs before the constructor's body, so
    // the signal is ignored before the limit drops.
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, nothing in the folder can be written, even by root.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(fs::path folder) : m_folder(std::move(folder))
    {
        ChangeWriteRight(fs::perm_options::remove);
        ::syscall(SYS_capget, &m_header, m_capabilities.data());
        auto fewer = m_capabilities;
        // Root's CAP_DAC_OVERRIDE bypasses write permissions, so it leaves the effective set. The
        // permitted set keeps it, which lets the destructor bring it back.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &m_header, fewer.data());
    }

    ~ReadOnlyFolder()
    {
        ::syscall(SYS_capset, &m_header, m_capabilities.data());
        ChangeWriteRight(fs::perm_options::add);
    }

private:
    void ChangeWriteRight(fs::perm_options change) const
    {
        fs::permissions(m_folder, fs::perms::owner_write, change);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder))
            fs::permissions(entry, fs::perms::owner_write, change);
    }

    fs::path m_folder;
    __user_cap_header_struct m_header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    // Version 3 of the interface spreads the capabilities over two 32-bit words, so both calls
    // need the whole array.
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_capabilities{};
};

class UnwritableFolder : public GameFlowTest
{
protected:
    static constexpr const char* ProfileFile = "save/player_0.json";

    void SetUp() override
    {
        Boot();
        m_game->GetRuntime().NotifyQuit();
        m_oldProfile = m_folder.Read(ProfileFile);
        ASSERT_FALSE(m_oldProfile.empty());
    }

    void PlayAndTryToSave()
    {
        Boot();
        // This entry exists only in memory until a save succeeds, so finding it after the last
        // Boot proves that one did.
        GameLogic::LoadedPlayer().Tutorials.CompletedTutorials.Add("Unsaved");
        m_game->GetRuntime().NotifyFocus(false);
        m_game->GetRuntime().NotifyFocus(true);
        EnterFight(1, 2);
        RunSeconds(2.0);
        ReturnToMainMenu();
    }

    void ExpectNothingLost()
    {
        EXPECT_FALSE(m_game->GetRuntime().IsQuitRequested());
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Failed to save player")));
        EXPECT_TRUE(m_folder.Read(ProfileFile) == m_oldProfile);
        // Just the profile may be left: a half-written temporary file beside it would make 2.
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(m_folder.Path() / "save")), 1);

        // The next save that can be written makes up for it.
        m_game->GetRuntime().NotifyQuit();
        Boot();
        EXPECT_TRUE(GameLogic::LoadedPlayer().Tutorials.HasCompletedTutorial("Unsaved"));
    }

    std::string m_oldProfile;
};

TEST_F(UnwritableFolder, OnAFullDiskTheGamePlaysOnAndKeepsTheOldProfile)
{
    {
        const FullDisk full;
        PlayAndTryToSave();
    }
    ExpectNothingLost();
}

TEST_F(UnwritableFolder, InAReadOnlyFolderTheGamePlaysOnAndKeepsTheOldProfile)
{
    {
        const ReadOnlyFolder readOnly(m_folder.Path());
        PlayAndTryToSave();
    }
    ExpectNothingLost();
}

} // namespace
} // namespace View
