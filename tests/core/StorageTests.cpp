/*
 * Checks the persistent storage functions against real files in a temporary folder, whose "save"
 * subfolder is where stored files land. Each test drives the public functions and then looks at
 * the folder directly, or plants files there first, so that a fault shared by saving and loading
 * cannot hide itself. For enciphered files the openssl program serves as the independent second
 * party.
 */
#include "core/settings/BuildSettings.h"
#include "core/storage/AesEncryptor.h"
#include "core/storage/IOUtil.h"
#include "support/AppServicesTest.h"
#include "support/OpenSsl.h"

#include <gmock/gmock.h>

namespace App::IOUtil
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public AppServicesTest
{
protected:
    /// What the openssl program makes of a stored file, with "-e" or "-d".
    std::string OpenSsl(const std::string& direction, const std::string& filename) const
    {
        return ::OpenSsl(direction, m_folder.Path() / "save" / filename);
    }
};

TEST_F(Storage, EncipheredFilesAreWhatOpenSslReadsAndWrites)
{
    // Padding is what varies here: nothing at all, exactly 16 bytes (one AES block), multi-byte
    // UTF-8, and 70,001 zero bytes, which is no multiple of 16 and would be cut short by code that
    // stops at a null.
    const std::string texts[] = {"", "one whole block.", R"({"Name":"Åsa ⚡"})", std::string(70'001, '\0')};
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text.size());
        ASSERT_TRUE(SaveToPersistentStorage(text, "ours", true, true));
        // Comparing inside EXPECT_TRUE keeps a failure from printing 70,001 bytes; the traced size
        // tells which text it was.
        EXPECT_TRUE(OpenSsl("-d", "ours") == text);

        m_folder.Write("save/plain", text);
        m_folder.Write("save/theirs", OpenSsl("-e", "plain"));
        EXPECT_TRUE(LoadStringFromPersistentStorage("theirs", true) == text);
    }
}

TEST_F(Storage, WhatDoesNotDecipherGivesNothingAndSpoilsNoLaterLoad)
{
    ASSERT_TRUE(SaveToPersistentStorage(std::string(40, 'a'), "good", true, true));
    const std::string stored = m_folder.Read("save/good");
    for (const std::size_t length : {0, 17, 32})
    {
        m_folder.Write("save/cut", stored.substr(0, length));
        EXPECT_EQ(LoadStringFromPersistentStorage("cut", true), std::nullopt) << length;
        // The good file is loaded after each failure, so an error left over from one decryption
        // would show in the next.
        EXPECT_EQ(LoadStringFromPersistentStorage("good", true), std::string(40, 'a'));
    }
    EXPECT_EQ(LoadStringFromPersistentStorage("absent", false), std::nullopt);
    // "cut" still holds the first 32 bytes from the loop's last round.
    EXPECT_THROW(DeserializeJsonObjectFromPersistentStorage<int>("cut", true), JsonError);
    EXPECT_THROW(AesEncryptor::Decrypt("not Base64!!"), std::invalid_argument);
}

TEST_F(Storage, AFileIsReplacedOnlyWhenThatIsAskedFor)
{
    // The third argument enciphers and the fourth permits replacing. The folders "deep/er" do not
    // exist beforehand, so the save has to make them.
    ASSERT_TRUE(SaveToPersistentStorage("first", "deep/er/a", false, false));
    ASSERT_TRUE(SaveToPersistentStorage("second", "b", false, false));

    EXPECT_FALSE(SaveToPersistentStorage("third", "b", false, false));
    EXPECT_FALSE(RenameFileInPersistentStorage("deep/er/a", "b"));
    EXPECT_EQ(m_folder.Read("save/b"), "second");

    EXPECT_TRUE(SaveToPersistentStorage("4th", "b", false, true));
    EXPECT_EQ(m_folder.Read("save/b"), "4th");
}

TEST_F(Storage, ListingAndDeletingPassOverFolders)
{
    m_folder.Write("save/file", "");
    m_folder.Write("save/folder/inner", "");
    EXPECT_THAT(GetFilesInDirectoryFromPersistentStorage("").value(), ElementsAre("file"));
    EXPECT_EQ(GetFilesInDirectoryFromPersistentStorage("absent"), std::nullopt);

    EXPECT_TRUE(DeleteFileFromPersistentStorage("folder/inner"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(DeleteFileFromPersistentStorage("folder/inner"));
    // The folder is empty by now, so its contents are not the reason for the refusal.
    EXPECT_FALSE(DeleteFileFromPersistentStorage("folder"));
}

TEST_F(Storage, ARefusedSaveSaysSoAndLeavesNothingBehind)
{
    // A folder holds the name "taken", so no file can be put there.
    m_folder.Write("save/taken/inner", "");
    EXPECT_FALSE(SerializeJsonObjectToPersistentStorage(7, "taken"));
    EXPECT_FALSE(AppendTextToPersistentStorage("line", "journal"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot serialize data object 'taken'"),
                                          HasSubstr("Encryption not implemented")));
    EXPECT_THAT(GetFilesInDirectoryFromPersistentStorage("").value(), ElementsAre());
}

} // namespace
} // namespace App::IOUtil
