/*
 * Feeds scripted numbers to the weighted picks, the shuffle and the chance rolls, so each outcome
 * is known beforehand. ScriptedRandom also records the upper bound of each request, which lets the
 * tests check how many draws were made and over what range.
 */
#include "core/math/MathUtil.h"
#include "core/random/LootTable.h"
#include "core/random/MinMax.h"
#include "core/random/Picks.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using testing::ElementsAre;

TEST(Picks, EachDrawFallsToItsWeightAndNeverToAWeightOfZero)
{
    // The weights add up to 4: draw 0 falls to 'b', draws 1 to 3 fall to 'd', and 'a' and 'c' can
    // never come up.
    const std::vector<std::pair<char, int>> weights{{'a', 0}, {'b', 1}, {'c', 0}, {'d', 3}};
    const LootTable<char> table{{{'a', 0}, {'b', 1}, {'c', 0}, {'d', 3}}};
    for (int draw = 0; draw < 4; ++draw)
    {
        const char expected = draw == 0 ? 'b' : 'd';
        // The list takes the first number and the table the second. The table's draw is one higher
        // because it counts from 1, hence its bound of 5.
        ScriptedRandom random{static_cast<float>(draw), static_cast<float>(draw + 1)};
        EXPECT_EQ(LangUtil::GetKeyFromListWithWeights(weights, random), expected);
        EXPECT_EQ(table.Roll(random)->Value, expected);
        // A hash is reduced by the total weight, so draw + 4 picks the same item as draw.
        EXPECT_EQ(LangUtil::GetKeyFromListWithWeights(weights, draw + 4).first, expected);
        EXPECT_THAT(random.UpperBounds, ElementsAre(4, 5));
    }
}

TEST(Picks, NothingToPickStillCostsOneDraw)
{
    ScriptedRandom random;
    EXPECT_EQ(LangUtil::GetKeyFromListWithWeights(std::vector{std::pair('a', 0)}, random), '\0');
    EXPECT_EQ(LootTable<char>().Roll(random), nullptr);
    EXPECT_THAT(random.UpperBounds, ElementsAre(0, 1));
}

TEST(Picks, TheShuffleWorksFromTheBack)
{
    std::string letters = "wxyz";
    // The swaps run from the last place down: 0 trades z with w for "zxyw", 2 leaves y where it
    // is, and 0 trades x with z for "xzyw".
    ScriptedRandom random{0, 2, 0};
    EXPECT_EQ(LangUtil::Shuffle(letters, random), "xzyw");
    EXPECT_THAT(random.UpperBounds, ElementsAre(4, 3, 2));
}

TEST(Picks, TheMostExtremeHashesStayInRange)
{
    const std::string letters = "abcde";
    for (const int hash : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
    {
        std::string shuffled = letters;
        EXPECT_TRUE(std::ranges::is_permutation(LangUtil::Shuffle(shuffled, hash), letters));
        // INT_MIN cannot be negated within an int. Its remainder by 5 is -3, which without the
        // sign selects index 3, 'd'; the largest int leaves 2, 'c'.
        EXPECT_EQ(LangUtil::GetRandomValueFromList(letters, hash), hash < 0 ? 'd' : 'c');
    }
}

TEST(Chance, RollsHitUpToTheirBoundAndNoChanceDrawsNothing)
{
    // A chance of zero returns before drawing, so 0.25 is still there for the third call. Of the
    // whole numbers, 24 hits a chance of 25 and 25 misses.
    ScriptedRandom random{0.25f, 24, 25};
    EXPECT_FALSE(MathUtil::Proc01(0.0f, random));
    EXPECT_FALSE(MathUtil::Proc0100(0, random));
    EXPECT_TRUE(MathUtil::Proc01(0.25f, random));
    EXPECT_TRUE(MathUtil::Proc0100(25, random));
    EXPECT_FALSE(MathUtil::Proc0100(25, random));
    // Only the requested bound matters here: 6 means that the upper end, 5, can be rolled.
    MinMaxInt{2, 5}.GetRandom(random);
    EXPECT_THAT(random.UpperBounds, ElementsAre(1, 100, 100, 6));
}

} // namespace
} // namespace App
