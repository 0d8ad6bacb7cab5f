/*
 * Stores small typed values in the engine's preferences under prefixed names. Access goes through
 * Store, whose first use creates FirstUse and so fills in missing sound flags before anything is
 * read. Only ints and texts are written, so flags become 0 or 1, 64-bit numbers become decimal
 * text, and encrypted strings pass through AesEncryptor.
 */
#include "core/storage/PlayerPreferences.h"

#include "core/containers/LangUtil.h"
#include "core/settings/ConfigApp.h"
#include "core/storage/AesEncryptor.h"
#include "engine/platform/Preferences.h"

namespace App::PlayerPreferences
{
namespace
{

// Builds the names for a whole enum on the first call and hands out references that last for the
// run. There is one cache per Key type and it keeps the prefix of that first call, so each enum
// must stay with a single prefix; "bool_" and MusicEnabled give "bool_MusicEnabled".
template <typename Key>
const std::string& CachedKey(std::string_view prefix, Key key)
{
    static const auto keys = [prefix]
    {
        OrderedDict<Key, std::string> all;
        for (const auto& [value, name] : Engine::EnumEntries<Key>)
            all.Add(value, fmt::format("{}{}", prefix, name));
        return all;
    }();
    return keys.Get(key);
}

/// Made once a run.
struct FirstUse final : Engine::System
{
    Engine::Preferences& Store = Engine::GetSystem<Engine::Preferences>();

    FirstUse()
    {
        // Uses the member Store, not the function below, which would ask for FirstUse while it is
        // still being made.
        for (const auto key : {PlayerPreferencesBoolKey::SoundsEnabled, PlayerPreferencesBoolKey::MusicEnabled})
        {
            // A value already stored wins; otherwise the flag starts as 1 in a release build and 0
            // in others.
            if (!Store.HasKey(GetPrefixedKey(key)))
                Store.SetInt(GetPrefixedKey(key), Config::ConfigApp::IsReleaseBuild());
        }
    }
};

Engine::Preferences& Store()
{
    return Engine::GetSystem<FirstUse>().Store;
}

} // namespace

const std::string& GetPrefixedKey(PlayerPreferencesStringKey key)
{
    return CachedKey("str_", key);
}

const std::string& GetPrefixedKey(PlayerPreferencesEncryptedStringKey key)
{
    return CachedKey("strenc_", key);
}

const std::string& GetPrefixedKey(PlayerPreferencesBoolKey key)
{
    return CachedKey("bool_", key);
}

const std::string& GetPrefixedKey(PlayerPreferencesLongKey key)
{
    return CachedKey("long_", key);
}

bool BoolKeyExists(PlayerPreferencesBoolKey key)
{
    return Store().HasKey(GetPrefixedKey(key));
}

bool GetBool(PlayerPreferencesBoolKey key)
{
    return Store().GetInt(GetPrefixedKey(key)) != 0;
}

void SetBool(PlayerPreferencesBoolKey key, bool value)
{
    Store().SetInt(GetPrefixedKey(key), value);
}

bool BoolKeyExistsAndIsTrue(PlayerPreferencesBoolKey key)
{
    return GetBool(key);
}

bool BoolKeyDoesNotExistOrIsFalse(PlayerPreferencesBoolKey key)
{
    return !GetBool(key);
}

bool StringKeyExists(PlayerPreferencesStringKey key)
{
    return Store().HasKey(GetPrefixedKey(key));
}

std::string GetString(PlayerPreferencesStringKey key)
{
    return Store().GetString(GetPrefixedKey(key));
}

void SetString(PlayerPreferencesStringKey key, std::string value)
{
    Store().SetString(GetPrefixedKey(key), std::move(value));
}

int GetStringAsInt(PlayerPreferencesStringKey key)
{
    return Parsing::TryParseNumber<int>(GetString(key)).value_or(0);
}

bool HashSetContains(PlayerPreferencesStringKey key, std::string_view value)
{
    // Compares whole entries, so "ab" is not found in "abc;d". A value must not hold a semicolon,
    // which would split it in two.
    return !value.empty() && LangUtil::Contains(Parsing::Split(GetString(key), ';'), value);
}

void AddToHashSet(PlayerPreferencesStringKey key, std::string_view value)
{
    const std::string stored = GetString(key);
    // Adding "a" to an empty text gives "a", then "b" gives "a;b"; a second "a" changes nothing.
    if (!HashSetContains(key, value))
        SetString(key, fmt::format("{}{}{}", stored, stored.empty() ? "" : ";", value));
}

std::optional<std::string> GetEncryptedString(PlayerPreferencesEncryptedStringKey key)
{
    const std::string stored = Store().GetString(GetPrefixedKey(key));
    // An enciphered empty text still holds a block of padding, so it is never stored as an empty
    // string and can be told from an absent key.
    return stored.empty() ? std::nullopt : std::optional(AesEncryptor::Decrypt(stored));
}

void SetEncryptedString(PlayerPreferencesEncryptedStringKey key, std::string_view value)
{
    Store().SetString(GetPrefixedKey(key), AesEncryptor::Encrypt(value));
}

bool LongKeyExists(PlayerPreferencesLongKey key)
{
    return Store().HasKey(GetPrefixedKey(key));
}

std::int64_t GetLong(PlayerPreferencesLongKey key)
{
    return Parsing::TryParseNumber<std::int64_t>(Store().GetString(GetPrefixedKey(key))).value_or(0);
}

void SetLong(PlayerPreferencesLongKey key, std::int64_t value)
{
    Store().SetString(GetPrefixedKey(key), std::to_string(value));
}

template <typename Key>
void DeleteKey(Key key)
{
    Store().DeleteKey(GetPrefixedKey(key));
}

// The template's body is in this file, so each kind of key needs a line here or its callers will
// not link.
template void DeleteKey(PlayerPreferencesStringKey);
template void DeleteKey(PlayerPreferencesEncryptedStringKey);
template void DeleteKey(PlayerPreferencesBoolKey);
template void DeleteKey(PlayerPreferencesLongKey);

void Save()
{
    Store().Save();
}

void DeleteAll()
{
    Store().DeleteAll();
}

} // namespace App::PlayerPreferences
