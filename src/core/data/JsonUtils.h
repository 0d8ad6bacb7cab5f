#pragma once

#include "core/data/JsonMapping.h"

#include <functional>

/// The game's JSON settings. Nothing is caught here: what cannot be read throws JsonError.
namespace App::JsonUtils
{

using Settings = JsonSerializerSettings;

Settings CreateDefaultSettings(const std::function<void(Settings&)>& additionalSettings = {});
const Settings& DefaultSerializationSettings();
const Settings& DebugSerializationSettings();

/// Everything but the indentation.
void InjectDefaultSettings(Settings& settings);

template <typename T>
std::string Serialize(const T& value, const Settings& settings = DefaultSerializationSettings())
{
    return JsonMapping(settings).Write(value).Dump(settings.Indented);
}

template <typename T>
T Deserialize(std::string_view data, const Settings& settings = DefaultSerializationSettings())
{
    return JsonMapping(settings).ReadAs<T>(Json::Parse(data));
}

template <typename T>
std::string SerializeForDebugLog(const T& value)
{
    return Serialize(value, DebugSerializationSettings());
}

std::string Prettify(std::string_view json);

// One line for each way in which the target falls short of the source; what only the target has is not reported.
std::string CompareObjects(const Json& source, const Json& target, const std::string& path);
std::string CompareArrays(const Json::Array& source, const Json::Array& target, const std::string& path);
std::string GetDiff(std::string_view json1, std::string_view json2, const std::string& topLevelObjectName);

/// For records that give their `FullName`.
template <typename A, typename B>
std::string GetDiff(const A& obj1, const B& obj2)
{
    if constexpr (!std::same_as<A, B>)
        return fmt::format("Mismatching types: {} != {}", A::FullName, B::FullName);
    else
        return GetDiff(Serialize(obj1), Serialize(obj2), std::string(A::FullName.substr(A::FullName.rfind('.') + 1)));
}

/// Writes floats with exactly two decimals, halves going to the even neighbour.
class DecimalHashConverter final : public JsonConverter
{
public:
    Json WriteJson(const Json& usualForm) const override;
    bool CanConvert(JsonType type) const override { return type == JsonType::Float; }
};

/// Writes a dictionary with int keys as a list of "Key" and "Value" pairs, ascending.
class SortedDictionaryConverter final : public JsonConverter
{
public:
    Json WriteJson(const Json& usualForm) const override;
    bool CanConvert(JsonType type) const override { return type == JsonType::IntKeyedDictionary; }
};

} // namespace App::JsonUtils
