#include "core/data/JsonMapping.h"

namespace App
{

void JsonMapping::Fail(const Json& json, std::string_view wanted)
{
    throw JsonError(fmt::format("Expected {} but found {:.60}", wanted, json.Dump()));
}

std::string JsonMapping::ScalarText(const Json& json)
{
    if (const auto* text = json.As<std::string>())
        return *text;
    if (const auto* number = json.As<double>())
        return fmt::to_string(*number);
    if (json.IsNull() || json.As<Json::Array>() || json.As<Json::Object>())
        Fail(json, "a plain value");
    return json.Dump();
}

bool JsonMapping::IsWritten(const Json& member) const
{
    if (member.IsNull())
        return !m_settings.IgnoreNullValues && m_settings.IncludeDefaultValues;
    const bool isDefault = member == Json{false} || member == Json{std::int64_t{0}} || member == Json{0.0};
    return m_settings.IncludeDefaultValues || !isDefault;
}

const JsonConverter* JsonMapping::ConverterFor(JsonType type) const
{
    const auto found = std::ranges::find_if(m_settings.Converters, [&](const auto& c) { return c->CanConvert(type); });
    return found == m_settings.Converters.end() ? nullptr : found->get();
}

Json JsonMapping::Written(JsonType type, const Json& usualForm) const
{
    const JsonConverter* converter = ConverterFor(type);
    return converter ? converter->WriteJson(usualForm) : usualForm;
}

Json JsonMapping::Unconverted(JsonType type, const Json& json) const
{
    const JsonConverter* converter = ConverterFor(type);
    return converter ? converter->ReadJson(json) : json;
}

} // namespace App
