/*
 * Checks that an atomic file write leaves either the old content or the new one, never a mixture.
 * A callback given to the write is asked at each step and can make that step fail or kill the
 * process there. The deadly cases run in child processes, and the parent then inspects the file
 * they left.
 */
#include "engine/assets/EnumNames.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace Engine::Files
{
namespace
{

class AtomicWrite : public testing::Test
{
protected:
    void SetUp() override { m_folder.Write("profile", "old"); }

    // Counts every entry, so a temporary file left beside the profile shows up.
    std::ptrdiff_t FileCount() const { return std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}); }

    /// Only the folder's sync comes after the rename.
    std::string ContentWhenStoppedAt(WriteStep step) const { return step == WriteStep::SyncFolder ? m_new : "old"; }

    TemporaryFolder m_folder;
    // Built from m_folder, which therefore has to be declared first.
    const std::filesystem::path m_file = m_folder.Path() / "profile";
    const std::string m_new = std::string(100'000, 'n');
};

TEST_F(AtomicWrite, AFailureAtAnyStepIsReportedAndLeavesOneWholeFile)
{
    for (const WriteStep step : EnumValues<WriteStep>)
    {
        SCOPED_TRACE(EnumName(step));
        // Restored each round, because stopping at SyncFolder leaves the new content in place.
        m_folder.Write("profile", "old");
        EXPECT_FALSE(WriteAtomically(m_file, m_new, [&](WriteStep at) { return at == step; }));
        EXPECT_TRUE(Read(m_file) == ContentWhenStoppedAt(step));
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(AtomicWrite, BeingKilledAtAnyStepLeavesAWholeFile)
{
    for (const WriteStep step : EnumValues<WriteStep>)
    {
        SCOPED_TRACE(EnumName(step));
        m_folder.Write("profile", "old");
        // The signal is raised only at the chosen step; at the others the callback returns false
        // and the write goes on.
        const auto die = [&](WriteStep at) { return at == step && std::raise(SIGKILL) == 0; };
        EXPECT_EXIT(WriteAtomically(m_file, m_new, die), testing::KilledBySignal(SIGKILL), "");
        EXPECT_TRUE(Read(m_file) == ContentWhenStoppedAt(step));
    }
    // Whatever the killed writers left in the folder must not hinder a later write.
    EXPECT_TRUE(WriteAtomically(m_file, "next"));
    EXPECT_EQ(Read(m_file), "next");
}

TEST_F(AtomicWrite, RunningOutOfRoomHalfWayKeepsTheOldFile)
{
    const auto writeWithLittleRoom = [&]
    {
        const rlimit room{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &room);
        // Exceeding the size limit raises SIGXFSZ, which would end the process. Ignored, it lets
        // the write fail with an error that can be reported.
        std::signal(SIGXFSZ, SIG_IGN);
        std::_Exit(WriteAtomically(m_file, m_new) ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(writeWithLittleRoom(), testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_EQ(Read(m_file), "old");
    EXPECT_EQ(FileCount(), 1);
}

} // namespace
} // namespace Engine::Files
