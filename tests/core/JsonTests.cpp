/*
 * Writes objects to JSON and reads them back, then compares pairs of JSON texts for differences.
 * Chest names its fields through Members, which serves both directions. Its defaults are mostly
 * not zero, so a field that was left alone can be told from one that was cleared.
 */
#include "core/data/JsonUtils.h"

#include <gtest/gtest.h>

namespace App::JsonUtils
{
namespace
{

enum class Metal
{
    Tin,
    Gold,
};

struct Chest
{
    int Level = 0;
    float Luck = 0.1f;
    Metal Lock = Metal::Gold;
    std::optional<std::string> Owner;
    std::vector<int> Slots{1, 2};
    OrderedDict<Metal, std::int64_t> Coins;

    void Members(auto&& member)
    {
        member("Level", Level);
        member("Luck", Luck);
        member("Lock", Lock);
        member("Owner", Owner);
        member("Slots", Slots);
        member("Coins", Coins);
    }

    bool operator==(const Chest&) const = default;
};

TEST(JsonMapping, WritesInOrderWithZerosAndWithoutNullsAndReadsThatBack)
{
    // The large coin count is 2^53 + 1, which a double cannot hold, so a detour through floating
    // point would change its last digit. Metal is written as a number when it is a value and by
    // name when it is a key.
    const Chest chest{.Coins = {{Metal::Gold, 9'007'199'254'740'993}, {Metal::Tin, 0}}};
    const std::string text = Serialize(chest);
    EXPECT_EQ(text, R"({"Level":0,"Luck":0.1,"Lock":1,"Slots":[1,2],"Coins":{"Gold":9007199254740993,"Tin":0}})");
    EXPECT_EQ(Deserialize<Chest>(text), chest);
}

TEST(JsonMapping, ReadingReplacesListsAndPassesOverNullsAndStrangers)
{
    // Slots ends as {7} rather than {1, 2, 7}, because reading replaces the default list. The null
    // leaves Luck at 0.1, and a number in quotes is accepted.
    EXPECT_EQ(Deserialize<Chest>(R"({"Slots":[7],"Luck":null,"Stranger":{},"Level":"3","Lock":"Tin"})"),
              (Chest{.Level = 3, .Lock = Metal::Tin, .Slots = {7}}));
}

TEST(JsonMapping, RefusesWhatDoesNotFit)
{
    // Level fails one above the largest int, and Luck fails because 1e99 does not fit a float.
    for (const char* text : {"", "{", "[]", R"({"Level":2147483648})", R"({"Level":1.5})", R"({"Level":[]})",
                             R"({"Slots":{}})", R"({"Slots":[null]})", R"({"Coins":{"Lead":1}})", R"({"Luck":1e99})"})
        EXPECT_THROW(Deserialize<Chest>(text), JsonError) << text;
    // Nesting this deep must end in an exception and not exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST(JsonMapping, TheConvertersRoundToEvenAndSortByNumber)
{
    // Keys sort as 1, 2, 10, where sorting as text would put 10 before 2. Halves are judged on the
    // decimal digits and go to the even side: 2.345 gives 2.34 and 2.355 gives 2.36. A small
    // negative number loses its sign when it rounds to zero.
    Settings settings = CreateDefaultSettings();
    settings.Converters = {std::make_shared<DecimalHashConverter>(), std::make_shared<SortedDictionaryConverter>()};
    EXPECT_EQ(Serialize(OrderedDict<int, float>{{10, 2.345f}, {2, 2.355f}, {1, 1.0f}}, settings),
              R"([{"Key":1,"Value":1.00},{"Key":2,"Value":2.36},{"Key":10,"Value":2.34}])");
    EXPECT_EQ(Serialize(-0.001f, settings), "0.00");
}

TEST(JsonDiff, ReportsWhereTheTargetFallsShortAlsoByKind)
{
    // The comparison runs one way: what the source has must be in the target, while extra members
    // and items in the target go unreported. Differences in a nested object are listed before
    // those of the object around it. The text "1" differs from the number 1 even though both print
    // alike.
    const struct
    {
        const char* Source;
        const char* Target;
        const char* Report;
    } cases[] = {
        {R"({"a":[1,{"b":2}]})", R"({"extra":0,"a":[1,{"b":2},3]})", ""},
        {R"({"a":1,"o":{"b":true}})", R"({"a":2,"o":{"b":false}})", "T.o\n   b True != False\nT\n   a 1 != 2\n"},
        {R"({"a":1})", "{}", "Key T.a not found\n"},
        {R"({"a":[1,{"b":2}]})", R"({"a":[]})", "T.a[0]: 1 != \nKey T.a[1].b not found\n"},
        {R"({"a":{}})", R"({"a":[]})", "Key T.a is not an object in target\n"},
        {R"({"a":[]})", R"({"a":5})", "Key T.a is not an array in target\n"},
        {R"({"a":[1]})", R"({"a":null})", "Key T.a is not an array in target\n"},
        {R"({"a":[{}]})", R"({"a":["x"]})", "Key T.a[0] is not an object in target\n"},
        {R"({"a":1})", R"({"a":"1"})", "T\n   a 1 != 1\n"},
        {R"({"a":[[{"x":1,"y":2}]]})", R"({"a":[[{"y":2,"x":1}]]})", ""},
    };
    for (const auto& [source, target, report] : cases)
        EXPECT_EQ(GetDiff(source, target, "T"), report) << source << " against " << target;
}

} // namespace
} // namespace App::JsonUtils
