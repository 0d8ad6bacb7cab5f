/*
 * Compares hash codes of bytes, numbers and text with fixed values, so a change to the algorithm
 * or to how text is encoded shows up at once.
 */
#include "core/data/HashUtil.h"

#include <gtest/gtest.h>

namespace App
{
namespace
{

using namespace std::literals;

TEST(Hashing, XXHashGivesThePublishedValues)
{
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"", 0x02cc5d05}, {"abc", 0x32d153ff}, {"Nobody inspects the spammish repetition", 0xe2293b2f}};
    for (const auto& [text, hash] : cases)
        EXPECT_EQ(XXHash(0).GetHash(std::as_bytes(std::span(text))), hash) << text;
    EXPECT_EQ(HashUtil::GetHashCode(7), 1825110513);
    EXPECT_EQ(HashUtil::GetHashCode(1, -2, 3, 4), 1018796242);
}

TEST(Hashing, TextIsHashedByUtf16UnitsUpToAZero)
{
    // The sv suffix keeps the characters after the embedded zero in the view; hashing still stops
    // at that zero, so both "abc" texts agree.
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"abc", 1099313834}, {"abc\0def"sv, 1099313834}, {"é😀 long enough to wrap around", 707923342}};
    for (const auto& [text, hash] : cases)
        EXPECT_EQ(HashUtil::GetHashCode(text), hash) << text;

    EXPECT_EQ(HashUtil::GetBase64HashCodeMD5("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    // MD5 takes é as a question mark, so texts differing only there share a hash.
    EXPECT_EQ(HashUtil::GetBase64HashCodeMD5("aé"), HashUtil::GetBase64HashCodeMD5("a?"));
}

} // namespace
} // namespace App
