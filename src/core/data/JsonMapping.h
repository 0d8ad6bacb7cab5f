#pragma once

#include "core/containers/OrderedDict.h"
#include "core/containers/OrderedSet.h"
#include "core/data/Guid.h"
#include "core/data/Json.h"
#include "core/text/Parsing.h"
#include "core/text/ToText.h"

#include <memory>

// How values become JSON and come back. A record lists its saved members once, in the order they are written:
//
//     void Members(auto&& member) { member("Uid", Uid); member("Level", Level); }
//
// Enumerations are numbers, but names when they key a dictionary. Reading skips members that it does not know,
// leaves those that are missing or null as they are, and takes a number or a flag that is written as text.
namespace App
{

/// The kinds of value that a converter can take over.
enum class JsonType
{
    Float,
    IntKeyedDictionary,
};

/// Changes how one kind of value is written.
class JsonConverter
{
public:
    virtual ~JsonConverter() = default;

    virtual Json WriteJson(const Json& usualForm) const = 0;
    /// Throws JsonError unless overridden.
    virtual Json ReadJson(const Json&) const { throw JsonError("This converter cannot read."); }
    virtual bool CanConvert(JsonType type) const = 0;
};

struct JsonSerializerSettings
{
    bool Indented = false;
    /// Write members that hold 0 or false.
    bool IncludeDefaultValues = true;
    /// Leave out members that hold nothing, and pass over a null when reading.
    bool IgnoreNullValues = false;
    /// Reading replaces a collection that the record already holds, rather than adding to it.
    bool ReplaceObjects = false;
    std::vector<std::shared_ptr<const JsonConverter>> Converters;
};

class JsonMapping
{
public:
    explicit JsonMapping(const JsonSerializerSettings& settings) : m_settings(settings) {}

    template <typename T>
    Json Write(const T& value) const
    {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>)
            return {value};
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return {static_cast<std::int64_t>(value)};
        else if constexpr (std::is_floating_point_v<T>)
            return Written(JsonType::Float, {Parsing::TryParseNumber<double>(ToText(value)).value_or(value)});
        else if constexpr (std::same_as<T, Guid>)
            return {value.ToString()};
        else if constexpr (requires { value.has_value(); })
            return value ? Write(*value) : Json();
        else if constexpr (requires { typename T::mapped_type; })
            return WriteDictionary(value);
        else if constexpr (std::ranges::range<T>)
            return WriteList(value);
        else
            return WriteRecord(value);
    }

    /// Throws JsonError for a value of the wrong kind or beyond the type's range.
    template <typename T>
    void Read(T& value, const Json& json) const
    {
        if constexpr (std::same_as<T, std::string>)
            value = ScalarText(json);
        else if constexpr (std::same_as<T, bool>)
            value = Require(Parsing::TryParseBool(ScalarText(json)), json, "true or false");
        else if constexpr (std::is_enum_v<T>)
            value = Require(Parsing::TryParseEnum<T>(ScalarText(json)), json, "an enumeration's value");
        else if constexpr (std::is_integral_v<T>)
            value = Require(Parsing::TryParseNumber<T>(ScalarText(json)), json, "a whole number in range");
        else if constexpr (std::is_floating_point_v<T>)
            value =
                Require(Parsing::TryParseNumber<T>(ScalarText(Unconverted(JsonType::Float, json))), json, "a number");
        else if constexpr (std::same_as<T, Guid>)
            value = Require(Guid::Parse(ScalarText(json)), json, "an identifier");
        else if constexpr (requires { value.has_value(); })
            value = json.IsNull() ? T() : T(ReadAs<typename T::value_type>(json));
        else
            ReadComposite(value, json);
    }

    template <typename T>
    T ReadAs(const Json& json) const
    {
        T value{};
        Read(value, json);
        return value;
    }

private:
    template <typename T>
    Json WriteList(const T& list) const
    {
        Json::Array items;
        for (const auto& item : list)
            items.push_back(Write(item));
        return {std::move(items)};
    }

    template <typename T>
    Json WriteDictionary(const T& dictionary) const
    {
        Json::Object members;
        for (const auto& [key, value] : dictionary)
            members.emplace_back(ToText(key), Write(value));
        Json json{std::move(members)};
        return std::same_as<typename T::key_type, int> ? Written(JsonType::IntKeyedDictionary, json) : json;
    }

    template <typename T>
    Json WriteRecord(const T& record) const
    {
        Json::Object members;
        // Listing the members changes nothing.
        const_cast<T&>(record).Members(
            [&](std::string_view name, const auto& member)
            {
                if (Json json = Write(member); IsWritten(json))
                    members.emplace_back(std::string(name), std::move(json));
            });
        return {std::move(members)};
    }

    template <typename T>
    void ReadComposite(T& value, const Json& json) const
    {
        if (m_settings.ReplaceObjects)
            value = T{};

        if constexpr (requires { typename T::mapped_type; })
            ReadDictionary(value, std::same_as<typename T::key_type, int>
                                      ? Unconverted(JsonType::IntKeyedDictionary, json)
                                      : json);
        else if constexpr (std::ranges::range<T>)
            ReadList(value, json);
        else
            ReadRecord(value, json);
    }

    template <typename T>
    void ReadList(T& list, const Json& json) const
    {
        for (const Json& item : Require(json.As<Json::Array>(), json, "a list"))
        {
            if constexpr (requires { list.push_back({}); })
                list.push_back(ReadAs<typename T::value_type>(item));
            else
                list.Add(ReadAs<typename T::value_type>(item));
        }
    }

    template <typename T>
    void ReadDictionary(T& dictionary, const Json& json) const
    {
        for (const auto& [name, member] : Require(json.As<Json::Object>(), json, "an object"))
            dictionary.Set(ReadAs<typename T::key_type>({name}), ReadAs<typename T::mapped_type>(member));
    }

    template <typename T>
    void ReadRecord(T& record, const Json& json) const
    {
        Require(json.As<Json::Object>(), json, "an object");
        record.Members(
            [&](std::string_view name, auto& member)
            {
                const Json* value = json.Find(name);
                if (value && !(value->IsNull() && m_settings.IgnoreNullValues))
                    Read(member, *value);
            });
    }

    template <typename Maybe>
    static auto Require(const Maybe& maybe, const Json& json, std::string_view wanted) -> decltype(*maybe)
    {
        if (!maybe)
            Fail(json, wanted);
        return *maybe;
    }

    [[noreturn]] static void Fail(const Json& json, std::string_view wanted);
    static std::string ScalarText(const Json& json);
    bool IsWritten(const Json& member) const;
    const JsonConverter* ConverterFor(JsonType type) const;
    Json Written(JsonType type, const Json& usualForm) const;
    Json Unconverted(JsonType type, const Json& json) const;

    const JsonSerializerSettings& m_settings;
};

} // namespace App
