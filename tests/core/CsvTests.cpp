/*
 * Follows CSV text from a split line through the grid to typed cells, whole classes and the
 * database that stores entries by id. Malformed cells are expected to throw, while several kinds
 * of empty or incomplete cell fall back to a default. Element and Weapon are the sample types the
 * cells are parsed into.
 */
#include "core/csv/CsvDatabase.h"
#include "support/AppServicesTest.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using testing::ElementsAre;
using testing::Pair;
using Texts = std::vector<std::string>;

enum class Element
{
    None,
    Fire,
    Ice,
};

struct Weapon
{
    int Attack = 0;
    std::string Name;
    Texts Tags;

    // Pairs each field with the name that a cell uses for it, as in "Attack=5".
    void Members(auto&& member)
    {
        member("Attack", Attack);
        member("Name", Name);
        member("Tags", Tags);
    }

    bool operator==(const Weapon&) const = default;
};

TEST(Csv, LinesSplitWithTheirQuirks)
{
    // An empty field after a trailing comma is dropped, so ",a," gives two fields, yet a trailing
    // carriage return adds an empty one. Doubled quotes inside a quoted field stay doubled.
    const std::pair<const char*, Texts> cases[] = {
        {"", {}},
        {"a,,b", {"a", "", "b"}},
        {",a,", {"", "a"}},
        {"a\r", {"a", ""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("say ""hi""",z)", {R"(say ""hi"")", "z"}},
        {R"("",z)", {R"("")", "z"}},
        {R"("a"b,c"d)", {"a", "b", R"(c"d)"}},
        {R"("open,z)", {R"("open)", "z"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(CsvUtils::SplitCsvLine(line), fields) << line;
}

TEST(Csv, TheGridIsByColumnWithASpareRowAndColumn)
{
    // The first index is the column and the second the row. An absent cell is null, while a quoted
    // empty cell is an empty string, so the two can be told apart.
    const std::nullopt_t none = std::nullopt;
    EXPECT_EQ(CsvUtils::Deserialize("a\nb,\"\""),
              (CsvUtils::Grid{{"a", "b", none}, {none, "", none}, {none, none, none}}));
}

TEST(Csv, CellsAreLenientWhenEmptyAndStrictWhenMalformed)
{
    EXPECT_EQ(CsvCells::ParseInt(""), 0);
    EXPECT_EQ(CsvCells::ParseInt(" +12 "), 12);
    EXPECT_EQ(CsvCells::ParseFloat("1,234.5"), 1234.5f);
    EXPECT_TRUE(CsvCells::ParseBool("tRUE"));
    EXPECT_THAT(CsvCells::ParseEnumList<Element>("Ice; 1"), ElementsAre(Element::Ice, Element::Fire));
    // The 7 stands in only where there is no equals sign, as for "c". The unreadable number in
    // "b=x" becomes 0 instead.
    EXPECT_THAT(CsvCells::ParseStringIntList("a=1; b=x; c", 7), ElementsAre(Pair("a", 1), Pair("b", 0), Pair("c", 7)));

    // The last of these is one more than the largest int, so overflow is refused rather than
    // wrapped.
    for (const char* cell : {"1x", "1.0", "+-1", "2147483648"})
        EXPECT_THROW(CsvCells::ParseInt(cell), std::invalid_argument) << cell;
    EXPECT_THROW(CsvCells::ParseIntList("1;;2"), std::invalid_argument);
    EXPECT_THROW(CsvCells::ParseEnumType<Element>("fire"), std::invalid_argument);
    EXPECT_THROW(CsvCells::ParseStringIntDict("a;a", 0), std::invalid_argument);
}

TEST(Csv, ParseClassTakesQuotesAndBackslashesAsText)
{
    // Quotes, commas and backslashes in a value must not end it or start another field. Lists
    // split only at the plus sign, and "stray", having no equals sign, is passed over.
    const std::pair<const char*, Weapon> cases[] = {
        {"", {}},
        {"Attack=5;Tags=[a+b];stray", {.Attack = 5, .Tags = {"a", "b"}}},
        {R"(Name=Jo's "big" \gun)", {.Name = R"(Jo's "big" \gun)"}},
        {"Name=x','Attack':'99", {.Name = "x','Attack':'99"}},
        {R"(Tags=[a","b+c'])", {.Tags = {R"(a","b)", "c'"}}},
        {"Tags=[", {.Tags = {""}}},
    };
    for (const auto& [cell, weapon] : cases)
        EXPECT_EQ(CsvCells::ParseClass<Weapon>(cell), weapon) << cell;
    EXPECT_THROW(CsvCells::ParseClass<Weapon>("Attack=high"), JsonError);
}

using CsvDatabaseTest = AppServicesTest;

TEST_F(CsvDatabaseTest, RefusesARepeatedIdAndNamesAnAbsentOne)
{
    const Weapon sword, other;
    CsvDatabase<std::string, Weapon> weapons;
    weapons.AddEntry("sword", sword);
    EXPECT_THROW(weapons.AddEntry("sword", other), std::invalid_argument);
    // The address is compared because the database hands back the very object it was given, so an
    // entry has to outlive it.
    EXPECT_EQ(&weapons.GetEntry("sword"), &sword);

    EXPECT_THROW(weapons.GetEntry("axe"), std::invalid_argument);
    // Only the failed lookup logs an error besides throwing; the repeated id just throws.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("with id axe")));
}

} // namespace
} // namespace App
