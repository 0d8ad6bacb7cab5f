#include "core/data/Json.h"

#include <nlohmann/json.hpp>

namespace App
{
namespace
{

using Document = nlohmann::ordered_json;

constexpr int MaxDepth = 128;

Json FromDocument(const Document& value)
{
    if (value.is_boolean())
        return {value.get<bool>()};
    if (value.is_number_float() || (value.is_number_unsigned() && value.get<std::int64_t>() < 0))
        return {value.get<double>()};
    if (value.is_number())
        return {value.get<std::int64_t>()};
    if (value.is_string())
        return {value.get<std::string>()};
    if (value.is_array())
    {
        Json::Array items;
        std::transform(value.begin(), value.end(), std::back_inserter(items), FromDocument);
        return {std::move(items)};
    }
    if (value.is_object())
    {
        Json::Object members;
        for (const auto& [name, member] : value.items())
            members.emplace_back(name, FromDocument(member));
        return {std::move(members)};
    }
    return {};
}

struct Writer
{
    bool Indented;
    std::string Text;
    int Depth = 0;

    void operator()(const Json& json) { std::visit(*this, json.Value); }
    void operator()(const Json::RawNumber& number) { Text += number.Text; }
    void operator()(const Json::Array& items) { WriteAll('[', items, ']'); }
    void operator()(const Json::Object& members) { WriteAll('{', members, '}'); }

    void operator()(const Json::Member& member)
    {
        (*this)(member.Name);
        Text += Indented ? ": " : ":";
        (*this)(member.Content);
    }

    template <typename Scalar>
    void operator()(const Scalar& value)
    {
        Text += Document(value).dump(-1, ' ', false, Document::error_handler_t::replace);
    }

    template <typename Entries>
    void WriteAll(char open, const Entries& entries, char close)
    {
        Text += open;
        ++Depth;
        for (const auto& entry : entries)
        {
            Text += &entry == &entries.front() ? "" : ",";
            BreakLine();
            (*this)(entry);
        }
        --Depth;
        if (!entries.empty())
            BreakLine();
        Text += close;
    }

    void BreakLine()
    {
        if (Indented)
            Text += '\n' + std::string(2 * Depth, ' ');
    }
};

} // namespace

Json Json::Parse(std::string_view text)
{
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&)
    {
        if (depth > MaxDepth)
            throw JsonError("The JSON is nested too deeply.");
        return true;
    };
    try
    {
        return FromDocument(Document::parse(text, limitDepth));
    }
    catch (const Document::exception& error)
    {
        throw JsonError(error.what());
    }
}

std::string Json::Dump(bool indented) const
{
    Writer writer{indented};
    writer(*this);
    return std::move(writer.Text);
}

const Json* Json::Find(std::string_view name) const
{
    const Object* members = As<Object>();
    if (!members)
        return nullptr;
    const auto found = std::find_if(members->rbegin(), members->rend(), [&](const auto& m) { return m.Name == name; });
    return found == members->rend() ? nullptr : &found->Content;
}

bool Json::operator==(const Json& other) const
{
    return Value == other.Value;
}

} // namespace App
