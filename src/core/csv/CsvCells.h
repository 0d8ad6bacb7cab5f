#pragma once

#include "core/csv/CsvUtils.h"
#include "core/data/JsonUtils.h"
#include "core/text/ColorInt.h"

namespace App
{

/// Turns the text of one spreadsheet cell into a typed value. An empty cell never fails; a malformed one throws
/// std::invalid_argument unless said otherwise. Lists are joined by ";" and lose their blanks; pairs by "=".
class CsvCells
{
public:
    using Text = std::optional<std::string>;

    /// The grid of the ".csv" file at that resource path.
    static CsvUtils::Grid ReadCsvFile(std::string_view csvPath);

    static int ParseInt(std::string_view cell);
    static std::int64_t ParseLong(std::string_view cell);
    static float ParseFloat(std::string_view cell);
    static double ParseDouble(std::string_view cell);
    static bool ParseBool(std::string_view cell);
    /// White for an empty cell.
    static ColorInt ParseColorFromHex(std::string_view cell);
    static Text ParseStringOrNull(std::string_view cell);
    static std::vector<std::string> ParseStringList(std::string_view cell);
    static std::vector<int> ParseIntList(std::string_view cell);

    // In these a number that does not parse is 0.
    static std::pair<Text, int> ParseStringIntPair(std::string_view cell);
    static std::pair<Text, float> ParseStringFloatPair(std::string_view cell);
    static std::pair<Text, Text> ParseStringStringPair(std::string_view cell);
    static std::vector<std::pair<std::string, int>> ParseStringIntList(std::string_view cell, int defaultValue);
    static OrderedDict<std::string, int> ParseStringIntDict(std::string_view cell, int defaultValue);

    template <typename E>
    static E ParseEnumType(std::string_view cell)
    {
        return cell.empty() ? E{} : Require(Parsing::TryParseEnum<E>(cell), cell);
    }

    template <typename E>
    static std::vector<E> ParseEnumList(std::string_view cell)
    {
        return ParseEach(cell, [](std::string_view piece) { return Require(Parsing::TryParseEnum<E>(piece), piece); });
    }

    template <typename E>
    static std::pair<E, int> ParseEnumIntPair(std::string_view cell)
    {
        const auto [key, value] = SplitPair(cell);
        return {ParseEnumType<E>(key), value ? Require(Parsing::TryParseNumber<int>(*value), cell) : 0};
    }

    /// Appends.
    template <typename E>
    static void ParseEnumIntPairList(std::string_view cell, std::vector<std::pair<E, int>>& outList)
    {
        std::ranges::copy(ParseEach(cell, ParseEnumIntPair<E>), std::back_inserter(outList));
    }

    template <typename E>
    static std::pair<E, Text> ParseEnumStringPair(std::string_view cell)
    {
        const auto [key, value] = SplitPair(cell);
        return {ParseEnumType<E>(key), value};
    }

    /// Nothing for an empty cell.
    template <typename E>
    static auto ParseEnumStringPairList(std::string_view cell)
    {
        return cell.empty() ? std::nullopt : std::optional(ParseEach(cell, ParseEnumStringPair<E>));
    }

    /// A lone piece is the value.
    template <typename E>
    static std::pair<Text, E> ParseStringEnumPair(std::string_view cell)
    {
        const auto [key, value] = SplitPair(cell);
        return {value ? Text(key) : std::nullopt, ParseEnumType<E>(value.value_or(key))};
    }

    /// Fills a record from "Attack=5;Tags=[a+b]". Throws JsonError for a value that does not suit its member.
    template <typename T>
    static T ParseClass(std::string_view cell)
    {
        return JsonMapping(JsonUtils::DefaultSerializationSettings()).ReadAs<T>(ToJsonObject(cell));
    }

private:
    static std::pair<std::string, Text> SplitPair(std::string_view cell);
    static Json ToJsonObject(std::string_view cell);

    template <typename T>
    static T Require(const std::optional<T>& parsed, std::string_view cell)
    {
        if (!parsed)
            throw std::invalid_argument(fmt::format("Cannot read the cell \"{}\".", cell));
        return *parsed;
    }

    template <typename Parse>
    static std::vector<std::invoke_result_t<Parse, std::string_view>> ParseEach(std::string_view cell, Parse parse)
    {
        std::vector<std::invoke_result_t<Parse, std::string_view>> values;
        std::ranges::transform(ParseStringList(cell), std::back_inserter(values), parse);
        return values;
    }

    template <typename T>
    static T ParseNumber(std::string_view cell);
    template <typename T>
    static std::pair<Text, T> ParseStringNumberPair(std::string_view cell);
};

} // namespace App
