#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace App
{

enum class PlayerPreferencesStringKey
{
    DevServerId,
};

enum class PlayerPreferencesEncryptedStringKey
{
    PlayerId,
    Password,
};

enum class PlayerPreferencesBoolKey
{
    MusicEnabled,
    SoundsEnabled,
    TosAndPpAccepted,
};

enum class PlayerPreferencesLongKey
{
    None,
};

/// Typed keys over the engine's preferences. An absent or unreadable value is false, 0 or empty.
/// The first use in a run gives the two sound flags their defaults.
namespace PlayerPreferences
{

// A prefix for the kind, then the enumerator's name: renaming one loses what players have stored.
const std::string& GetPrefixedKey(PlayerPreferencesStringKey key);
const std::string& GetPrefixedKey(PlayerPreferencesEncryptedStringKey key);
const std::string& GetPrefixedKey(PlayerPreferencesBoolKey key);
const std::string& GetPrefixedKey(PlayerPreferencesLongKey key);

bool BoolKeyExists(PlayerPreferencesBoolKey key);
bool GetBool(PlayerPreferencesBoolKey key);
void SetBool(PlayerPreferencesBoolKey key, bool value);
bool BoolKeyExistsAndIsTrue(PlayerPreferencesBoolKey key);
bool BoolKeyDoesNotExistOrIsFalse(PlayerPreferencesBoolKey key);

bool StringKeyExists(PlayerPreferencesStringKey key);
std::string GetString(PlayerPreferencesStringKey key);
void SetString(PlayerPreferencesStringKey key, std::string value);
int GetStringAsInt(PlayerPreferencesStringKey key);

// A set of texts, kept as one text joined by semicolons.
bool HashSetContains(PlayerPreferencesStringKey key, std::string_view value);
void AddToHashSet(PlayerPreferencesStringKey key, std::string_view value);

std::optional<std::string> GetEncryptedString(PlayerPreferencesEncryptedStringKey key);
void SetEncryptedString(PlayerPreferencesEncryptedStringKey key, std::string_view value);

bool LongKeyExists(PlayerPreferencesLongKey key);
std::int64_t GetLong(PlayerPreferencesLongKey key);
void SetLong(PlayerPreferencesLongKey key, std::int64_t value);

/// For a key of any of the four kinds.
template <typename Key>
void DeleteKey(Key key);

void Save();
/// Also the keys that others wrote.
void DeleteAll();

} // namespace PlayerPreferences
} // namespace App
