/*
 * Sets up the JSON serializer's settings, reports how one JSON document differs from another, and
 * supplies two converters whose output has a fixed form. A diff starts in GetDiff, which parses
 * both texts and passes them to CompareObjects. From there CompareObjects and CompareArrays call
 * each other through CompareComposites, extending a path such as "Hero.items[2]" as they go down.
 * Each level returns its lines as text, and an empty result means that nothing in the source was
 * found to differ.
 */
#include "core/data/JsonUtils.h"

#include <cmath>
#include <map>

namespace App::JsonUtils
{
namespace
{

// Text for a diff line: strings come without quotes and null becomes nothing at all, while numbers
// and composites are dumped as JSON.
std::string TextOf(const Json& json)
{
    if (const auto* text = json.As<std::string>())
        return *text;
    if (const auto* flag = json.As<bool>())
        return ToText(*flag);
    return json.IsNull() ? "" : json.Dump(true);
}

/// Deep equality, in which the order of an object's members does not count.
bool AreAlike(const Json& a, const Json& b)
{
    // Arrays must match in length and order, and their elements are compared by the same rules, so
    // objects inside them may still list their members differently.
    if (a.As<Json::Array>() && b.As<Json::Array>())
        return std::ranges::equal(*a.As<Json::Array>(), *b.As<Json::Array>(), AreAlike);
    if (!a.As<Json::Object>() || !b.As<Json::Object>())
        return a == b;
    const auto isInB = [&](const auto& member)
    {
        const Json* other = b.Find(member.Name);
        return other && AreAlike(member.Content, *other);
    };
    // The equal sizes are needed because isInB only looks up the members of `a`; without that
    // test, extra members in `b` would pass unnoticed.
    return a.As<Json::Object>()->size() == b.As<Json::Object>()->size() &&
           std::ranges::all_of(*a.As<Json::Object>(), isInB);
}

/// For a source that is an object or an array.
std::string CompareComposites(const Json& source, const Json& target, const std::string& path)
{
    const auto* items = source.As<Json::Array>();
    // The variant's index tells which kind of value is held. Once the kinds agree, the target can
    // be dereferenced as an array below without a null check.
    if (source.Value.index() != target.Value.index())
        return fmt::format("Key {} is not an {} in target\n", path, items ? "array" : "object");
    return items ? CompareArrays(*items, *target.As<Json::Array>(), path) : CompareObjects(source, target, path);
}

} // namespace

Settings CreateDefaultSettings(const std::function<void(Settings&)>& additionalSettings)
{
    Settings settings{
        .Indented = false, .IncludeDefaultValues = true, .IgnoreNullValues = true, .ReplaceObjects = true};
    // The callback runs last, so it can override any of the defaults above.
    if (additionalSettings)
        additionalSettings(settings);
    return settings;
}

const Settings& DefaultSerializationSettings()
{
    // Built on the first call and then shared by all callers for the rest of the run.
    static const Settings settings = CreateDefaultSettings();
    return settings;
}

const Settings& DebugSerializationSettings()
{
    static const Settings settings = CreateDefaultSettings([](Settings& debug) { debug.Indented = true; });
    return settings;
}

void InjectDefaultSettings(Settings& settings)
{
    // The assignment below overwrites every field, so the caller's indentation has to be saved
    // first and put back afterwards.
    const bool indented = settings.Indented;
    settings = DefaultSerializationSettings();
    settings.Indented = indented;
}

std::string Prettify(std::string_view json)
{
    return Json::Parse(json).Dump(true);
}

// Walks the source's members and looks each one up in the target by name, so swapping the
// arguments can change the report. Throws JsonError unless both are objects. For the path "Hero",
// a source {"a":"x"} and a target {"a":"y"} give the line "Hero" followed by "   a x != y".
std::string CompareObjects(const Json& source, const Json& target, const std::string& path)
{
    if (!source.As<Json::Object>() || !target.As<Json::Object>())
        throw JsonError("Only objects can be compared.");

    // Plain values are gathered apart from nested findings, so that they can stand together under
    // a single heading with this object's path. Without differing values the heading is left out
    // too.
    std::string nested;
    std::string values;
    for (const auto& [name, value] : *source.As<Json::Object>())
    {
        const std::string fullPath = path.empty() ? name : fmt::format("{}.{}", path, name);
        const Json* other = target.Find(name);
        if (!other)
            nested += fmt::format("Key {} not found\n", fullPath);
        else if (value.As<Json::Object>() || value.As<Json::Array>())
            nested += CompareComposites(value, *other, fullPath);
        else if (value != *other)
            values += fmt::format("   {} {} != {}\n", name, TextOf(value), TextOf(*other));
    }
    return values.empty() ? nested : nested + path + '\n' + values;
}

std::string CompareArrays(const Json::Array& source, const Json::Array& target, const std::string& path)
{
    std::string differences;
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        const bool isObject = source[i].As<Json::Object>() != nullptr;
        // Stands in for an element beyond the target's end. An empty object makes CompareObjects
        // report each member of the source's element as not found; for other kinds, the empty
        // string leaves the right side of "!=" blank.
        const Json missing = isObject ? Json{Json::Object()} : Json{std::string()};
        const Json& other = i < target.size() ? target[i] : missing;
        const std::string place = fmt::format("{}[{}]", path, i);
        if (isObject)
            differences += CompareComposites(source[i], other, place);
        else if (!AreAlike(source[i], other))
        {
            // At the top level there is no name to put before the brackets, so the label reads
            // "Index 2" instead of "[2]".
            const std::string label = path.empty() ? fmt::format("Index {}", i) : place;
            differences += fmt::format("{}: {} != {}\n", label, TextOf(source[i]), TextOf(other));
        }
    }
    return differences;
}

std::string GetDiff(std::string_view json1, std::string_view json2, const std::string& topLevelObjectName)
{
    return CompareObjects(Json::Parse(json1), Json::Parse(json2), topLevelObjectName);
}

// Works in hundredths: 2.345 becomes 234.5, which nearbyint takes to the even 234 under the
// default rounding mode, giving 2.34, while 2.355 becomes 235.5 and gives 2.36. The value must
// hold a double, or std::get throws.
Json DecimalHashConverter::WriteJson(const Json& usualForm) const
{
    // Through 15 decimal digits, so that 2.345 counts as the tie that it looks like.
    const double hundredths = std::stod(fmt::format("{:.15g}", std::get<double>(usualForm.Value) * 100.0));
    // Adding zero drops the sign of a negative zero, which would hash differently.
    return {Json::RawNumber{fmt::format("{:.2f}", std::nearbyint(hundredths) / 100.0 + 0.0)}};
}

Json SortedDictionaryConverter::WriteJson(const Json& usualForm) const
{
    // Integer keys make the map sort by number; as text, "10" would come before "9". A key that is
    // no number, or does not fit an int, makes std::stoi throw.
    std::map<std::int64_t, Json> sorted;
    for (const auto& [key, value] : std::get<Json::Object>(usualForm.Value))
        sorted.emplace(std::stoi(key), value);

    Json::Array pairs;
    for (const auto& [key, value] : sorted)
        pairs.push_back({Json::Object{{"Key", {key}}, {"Value", value}}});
    return {std::move(pairs)};
}

} // namespace App::JsonUtils
