/*
 * Pins down the text helpers by example: what they write for given values, and which colour and
 * version strings they accept. The cases sit mostly at the edges, where rounding, signs,
 * separators or digit counts change the outcome.
 */
#include "core/containers/LangUtil.h"
#include "core/settings/ConfigVersioning.h"
#include "core/text/ColorInt.h"
#include "core/text/StringHelpers.h"
#include "core/text/StringUtil.h"

#include <gtest/gtest.h>

namespace App
{
namespace
{

TEST(Text, NumbersTimesAndHighlightsAreWrittenForThePlayer)
{
    using namespace StringHelpers;
    // 90065 seconds are 25 hours, 1 minute and 5 seconds, so hours run past 24 instead of
    // wrapping. Started minutes count whole, so 61 seconds give 2. The decimal of 3.97 is cut to
    // 3.9, while 2000.97 is rounded to 2001.0.
    const std::pair<std::string, const char*> cases[] = {
        {ToThousandSeparated(999), "999"},
        {ToThousandSeparated(-123456), "-123 456"},
        {ToThousandSeparated(1234567), "1 234 567"},
        {SecondsToStringHoursMinutesSecondsColon(90065), "25:01:05"},
        {SecondsToStringHoursMinutesSecondsColon(-5), "00:00:-05"},
        {StringUtil::FirstLetterToUpper("élan"), "Élan"},
        {SecondsToStringMinutesLong(61), "2 minutes"},
        {LangUtil::TryGetGarbageFreeString(3.97f), "3.9"},
        {LangUtil::TryGetGarbageFreeString(2000.97f), "2001.0"},
        {StringUtil::FormatDescription("<h>a</h><h>b</h>"), "<color=#0076FF>a</color><color=#0076FF>b</color>"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(Text, HexColoursTakeSixOrEightDigits)
{
    EXPECT_EQ(ColorInt::FromHex("#ff8000"), ColorInt(255, 128, 0));
    EXPECT_EQ(ColorInt::FromHex("FF800040").ToHexString(), "#FF800040");
    // Five and seven digits fail on length; "-1FF00" has six characters, but a sign is no digit.
    for (const char* hex : {"", "#", "FF800", "#FF80001", "-1FF00", "GG0000"})
        EXPECT_THROW(ColorInt::FromHex(hex), std::invalid_argument) << hex;
}

TEST(Text, VersionsCompareByNumber)
{
    using namespace Config::ConfigVersioning;
    EXPECT_TRUE(IsCurrent(CurrentSemanticVersion()));
    EXPECT_TRUE(IsEarlier("1_9_0", "1_10_0"));
    // A missing part sorts before a zero, so 1_0 and 1_0_0 are not equal.
    EXPECT_TRUE(IsEarlier("1_0", "1_0_0"));
    EXPECT_FALSE(IsEarlier("1_0_1", "1_0_1"));
    for (const char* text : {"", "1", "1_x", "1_-1", "1_2_3_4_5"})
        EXPECT_FALSE(TryParse(text)) << text;
}

} // namespace
} // namespace App
