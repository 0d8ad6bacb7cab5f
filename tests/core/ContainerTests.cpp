/*
 * Checks the ordered dictionary, the ring buffer and the list, text and enumeration helpers
 * against literal results. The tests share no state. Within a container test the steps build on
 * each other, so moving one changes what the later lines expect.
 */
#include "core/containers/LangUtil.h"
#include "core/containers/RingBuffer.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedDict, KeepsItsOrderThroughChangesAndRefusals)
{
    OrderedDict<char, int> dict{{'c', 1}, {'a', 2}, {'b', 3}};
    EXPECT_THROW(dict.Add('a', 9), std::invalid_argument);
    EXPECT_THROW(dict.Remove('z'), std::out_of_range);
    EXPECT_THROW(dict['z'], std::out_of_range);
    EXPECT_THAT(dict, ElementsAre(Pair('c', 1), Pair('a', 2), Pair('b', 3)));

    // Removing 'c' gives up its place, so setting it again puts it last, while setting 'a', which
    // is still present, changes the value where it stands.
    dict.Remove('c');
    dict.Set('c', 4);
    dict.Set('a', 5);
    EXPECT_THAT(dict, ElementsAre(Pair('a', 5), Pair('b', 3), Pair('c', 4)));
}

TEST(RingBuffer, WrapsAroundAndLosesNothingToARefusedPush)
{
    // A ring of size 4 holds three items, as one slot stays free. The fourth push throws and
    // leaves the contents alone, and a ring of size 1 can hold nothing.
    RingBuffer<int> ring(4);
    for (const int item : {1, 2, 3})
        ring.Push(item);
    EXPECT_THROW(ring.Push(9), std::out_of_range);
    EXPECT_EQ(ring.Pop(), 1);
    EXPECT_EQ(ring.Pop(), 2);

    // After two pops only 3 is left, so these pushes fill the ring again and run past the end of
    // its four slots.
    ring.Push(4);
    ring.Push(5);
    for (const int item : {3, 4, 5})
        EXPECT_EQ(ring.Pop(), item);
    EXPECT_THROW(ring.Pop(), std::out_of_range);
    EXPECT_THROW(ring.Peek(), std::out_of_range);
    EXPECT_THROW(RingBuffer<int>(1).Push(1), std::out_of_range);
}

TEST(LangUtil, TheNumberAtTheEndMayBeTheWholeText)
{
    // A minus sign is not part of the number, so "1a-2" gives 2. A number too large for an int
    // gives 0, just as no number does.
    const std::pair<const char*, int> cases[] = {{"123", 123}, {"7", 7}, {"Item12", 12},     {"1a-2", 2},
                                                 {"12a", 0},   {"", 0},  {"x99999999999", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LangUtil::TryParseIntFromEndOfString(text), number) << text;
}

TEST(LangUtil, ListsAreEqualOnlyWhenEachHoldsTheOthersItems)
{
    const auto equal = LangUtil::ListContentEqualsIgnoreOrder<int>;
    EXPECT_TRUE(equal({1, 2}, {2, 1}));
    // Repeats are not counted against each other: the lengths match and each list contains the
    // other's values. Length still matters, as {1} and {1, 1} differ.
    EXPECT_TRUE(equal({1, 1, 2}, {1, 2, 2}));
    EXPECT_FALSE(equal({1, 1}, {1, 2}));
    EXPECT_FALSE(equal({1, 2}, {1, 1}));
    EXPECT_FALSE(equal({1}, {1, 1}));
}

enum class Gear
{
    Low = 1,
    Middle = 2,
    High = 5,
};

TEST(LangUtil, EnumerationsCycleOverGapsAndFromUnnamedValues)
{
    EXPECT_EQ(LangUtil::GetNextCycledValueFromEnum(Gear::Middle), Gear::High);
    EXPECT_EQ(LangUtil::GetNextCycledValueFromEnum(Gear::High), Gear::Low);
    // Gear{3} has no name, so it has no neighbours: next starts at the first value and previous at
    // the last.
    EXPECT_EQ(LangUtil::GetNextCycledValueFromEnum(Gear{3}), Gear::Low);
    EXPECT_EQ(LangUtil::GetPreviousCycledValueFromEnum(Gear::Low), Gear::High);
    EXPECT_EQ(LangUtil::GetPreviousCycledValueFromEnum(Gear{3}), Gear::High);
}

} // namespace
} // namespace App
