/*
 * Keeps integers and texts in a map in memory and mirrors it to one flat JSON object on disk. The
 * constructor fills the map from that file, and the getters then read only the map. Set, DeleteKey
 * and DeleteAll each change the map and call Save, which rewrites the whole file from it.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/Fields.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Log.h"

#include <fmt/format.h>

namespace Engine
{

Preferences::Preferences()
{
    const std::filesystem::path file = DataFolder::PreferencesFile();
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        return;
    try
    {
        const DataNode stored = DataNode::Parse(Files::Read(file).value_or(""), file.string());
        for (const DataNode& member : stored.Members())
            m_values[member.Key()] = member.IsString() ? Value(member.AsString()) : Value(ReadAs<int>(member));
    }
    catch (const AssetError& error)
    {
        // The failure may come after some members were stored, so the partial map goes too.
        m_values.clear();
        // Moved before any Save can write over the damaged file at the same path.
        const char* outcome = Files::SetAside(file) ? "were set aside" : "could not be set aside";
        Log::Warning(fmt::format("The preferences are damaged and {}. {}", outcome, error.what()));
    }
}

template <typename T>
T Preferences::Get(std::string_view key) const
{
    const auto found = m_values.find(key);
    // get_if gives null for the other kind, so a stored text "5" read as an int gives 0.
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

int Preferences::GetInt(std::string_view key) const
{
    return Get<int>(key);
}

std::string Preferences::GetString(std::string_view key) const
{
    return Get<std::string>(key);
}

void Preferences::Set(std::string_view key, Value value)
{
    m_values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::DeleteKey(std::string_view key)
{
    m_values.erase(std::string(key));
    Save();
}

void Preferences::DeleteAll()
{
    m_values.clear();
    Save();
}

void Preferences::Save() const
{
    const std::filesystem::path file = DataFolder::PreferencesFile();
    if (file.empty())
        return;
    std::vector<std::string> members;
    for (const auto& [key, value] : m_values)
    {
        const std::string* text = std::get_if<std::string>(&value);
        members.push_back(QuoteJson(key) + ": " + (text ? QuoteJson(*text) : std::to_string(std::get<int>(value))));
    }
    // Doubled braces print as one, so a lone key volume holding 7 gives {"volume": 7}.
    if (!Files::WriteAtomically(file, fmt::format("{{{}}}\n", fmt::join(members, ", "))))
        Log::Error("Cannot write the preferences to " + file.string());
}

} // namespace Engine
