#include "core/csv/CsvCells.h"

#include "core/containers/LangUtil.h"
#include "core/extensions/ResourceUtil.h"

namespace App
{

template <typename T>
T CsvCells::ParseNumber(std::string_view cell)
{
    return cell.empty() ? T{} : Require(Parsing::TryParseNumber<T>(cell), cell);
}

template <typename T>
std::pair<CsvCells::Text, T> CsvCells::ParseStringNumberPair(std::string_view cell)
{
    const auto [key, value] = ParseStringStringPair(cell);
    return {key, Parsing::TryParseNumber<T>(value.value_or("")).value_or(T{})};
}

CsvUtils::Grid CsvCells::ReadCsvFile(std::string_view csvPath)
{
    const std::string* text = ResourceUtil::LoadSafe<const std::string>(csvPath);
    if (!text)
        throw Engine::AssetError(fmt::format("{}.csv: no such table", csvPath));
    return CsvUtils::Deserialize(*text);
}

int CsvCells::ParseInt(std::string_view cell)
{
    return ParseNumber<int>(cell);
}

std::int64_t CsvCells::ParseLong(std::string_view cell)
{
    return ParseNumber<std::int64_t>(cell);
}

float CsvCells::ParseFloat(std::string_view cell)
{
    return ParseNumber<float>(cell);
}

double CsvCells::ParseDouble(std::string_view cell)
{
    return ParseNumber<double>(cell);
}

bool CsvCells::ParseBool(std::string_view cell)
{
    return !cell.empty() && Require(Parsing::TryParseBool(cell), cell);
}

ColorInt CsvCells::ParseColorFromHex(std::string_view cell)
{
    return cell.empty() ? ColorInt::white : ColorInt::FromHex(cell);
}

CsvCells::Text CsvCells::ParseStringOrNull(std::string_view cell)
{
    const std::string_view trimmed = Parsing::Trim(cell);
    return trimmed.empty() ? std::nullopt : Text(trimmed);
}

std::vector<std::string> CsvCells::ParseStringList(std::string_view cell)
{
    std::string packed(cell);
    std::erase(packed, ' ');
    return cell.empty() ? std::vector<std::string>() : Parsing::Split(packed, ';');
}

std::vector<int> CsvCells::ParseIntList(std::string_view cell)
{
    return ParseEach(cell, [](std::string_view piece) { return Require(Parsing::TryParseNumber<int>(piece), piece); });
}

std::pair<CsvCells::Text, int> CsvCells::ParseStringIntPair(std::string_view cell)
{
    return ParseStringNumberPair<int>(cell);
}

std::pair<CsvCells::Text, float> CsvCells::ParseStringFloatPair(std::string_view cell)
{
    return ParseStringNumberPair<float>(cell);
}

std::pair<CsvCells::Text, CsvCells::Text> CsvCells::ParseStringStringPair(std::string_view cell)
{
    if (cell.empty())
        return {};
    const auto [key, value] = SplitPair(cell);
    return {key, value.value_or("")};
}

std::vector<std::pair<std::string, int>> CsvCells::ParseStringIntList(std::string_view cell, int defaultValue)
{
    return ParseEach(cell,
                     [&](std::string_view piece)
                     {
                         const auto [key, value] = SplitPair(piece);
                         return std::pair(key, value ? Parsing::TryParseNumber<int>(*value).value_or(0) : defaultValue);
                     });
}

OrderedDict<std::string, int> CsvCells::ParseStringIntDict(std::string_view cell, int defaultValue)
{
    return LangUtil::KeyValuePairListToDictionary(ParseStringIntList(cell, defaultValue));
}

std::pair<std::string, CsvCells::Text> CsvCells::SplitPair(std::string_view cell)
{
    const std::vector<std::string> pieces = Parsing::Split(cell, '=');
    return {pieces[0], pieces.size() > 1 ? Text(pieces[1]) : std::nullopt};
}

Json CsvCells::ToJsonObject(std::string_view cell)
{
    Json::Object members;
    for (const std::string& piece : Parsing::Split(cell, ';'))
    {
        const std::vector<std::string> halves = Parsing::Split(piece, '=');
        if (halves.size() != 2)
            continue;
        const std::string& value = halves[1];
        if (!value.starts_with('['))
        {
            members.emplace_back(std::string(halves[0]), Json{value});
            continue;
        }
        Json::Array items;
        for (const std::string& item : Parsing::Split(value.substr(1, value.size() - 2), '+'))
            items.push_back({item});
        members.emplace_back(std::string(halves[0]), Json{std::move(items)});
    }
    return {std::move(members)};
}

} // namespace App
