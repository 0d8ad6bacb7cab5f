/*
 * Gathers stateless helpers, most of them templates that are thin layers over the standard
 * library, OrderedDict or the engine's enumeration tables. The list builders share MergeLists, and
 * the searches for the highest value share one loop. Lookups that find nothing return the type's
 * default value instead of throwing, so a caller who must tell a missing entry from a default one
 * has to check for the key itself.
 */
#pragma once

#include "core/containers/OrderedDict.h"
#include "core/text/Parsing.h"
#include "core/text/ToText.h"
#include "engine/runtime/Log.h"

#include <any>

/// Small operations on texts, lists, dictionaries and enumerations. The random ones are in core/random/Picks.h.
namespace App::LangUtil
{

// The limit itself is still cut, not rounded.
inline constexpr int NumPregeneratedNumberStrings = 1024;
inline constexpr std::string_view CommaString = ".";

// Texts this short live inside the string object, so neither of these allocates.
std::string TryGetGarbageFreeString(int n);
/// One decimal: cut up to NumPregeneratedNumberStrings, rounded outside that range.
std::string TryGetGarbageFreeString(float n);

// Both count UTF-16 units.
int CountOccurences(std::string_view text, char16_t needle);
int GetCharSum(std::string_view text);

/// The number that the text ends with, or 0.
int TryParseIntFromEndOfString(std::string_view text);

// For length 5, index 0 gives 4 and index 4 gives 0. With length 0, index 0 gives -1, so check for
// an empty array first.
constexpr int GetReverseArrayIndex(int index, int length)
{
    return length - 1 - index;
}

template <typename T>
void Swap(T& lhs, T& rhs)
{
    std::ranges::swap(lhs, rhs);
}

template <typename List, typename T>
bool Contains(const List& list, const T& item)
{
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

template <typename T>
void TruncateList(std::vector<T>& list, std::size_t maxSize)
{
    // The smaller of the two sizes keeps the iterator inside the list, so a list that is already
    // short enough stays as it is.
    list.erase(list.begin() + std::min(maxSize, list.size()), list.end());
}

// The first list decides the element type, and the elements of the others are converted to it.
// Order and duplicates are kept.
template <typename First, typename... Rest>
auto MergeLists(const First& first, const Rest&... rest)
{
    std::vector<std::ranges::range_value_t<First>> merged(std::begin(first), std::end(first));
    (merged.insert(merged.end(), std::begin(rest), std::end(rest)), ...);
    return merged;
}

template <typename... Arrays>
auto MergeArrays(const Arrays&... arrays)
{
    return MergeLists(arrays...);
}

// The result has the order in which the set is iterated.
template <typename Set>
auto HashSetToList(const Set& set)
{
    return MergeLists(set);
}

/// How often an item occurs is not compared.
template <typename T>
bool ListContentEqualsIgnoreOrder(const std::vector<T>& a, const std::vector<T>& b)
{
    // Each item is searched from the front of the other list, so the cost grows with the product
    // of the sizes; keep this to short lists.
    const auto isWithin = [](const auto& part, const auto& whole)
    { return std::ranges::all_of(part, [&](const T& item) { return Contains(whole, item); }); };
    // Both directions are needed: {1, 1} lies within {1, 2}, but not the other way round. {1, 1,
    // 2} and {1, 2, 2} still count as equal.
    return a.size() == b.size() && isWithin(a, b) && isWithin(b, a);
}

/// A repeated key throws.
template <typename K, typename V>
OrderedDict<K, V> KeyValuePairListToDictionary(const std::vector<std::pair<K, V>>& list)
{
    OrderedDict<K, V> dict;
    for (const auto& [key, value] : list)
        dict.Add(key, value);
    return dict;
}

/// An entry of another type throws.
template <typename K, typename V>
OrderedDict<K, V> HashtableToDictionary(const std::vector<std::pair<std::any, std::any>>& table)
{
    OrderedDict<K, V> dict;
    // any_cast wants the exact type and converts nothing: an int stored in the table does not pass
    // as a float.
    for (const auto& [key, value] : table)
        dict.Add(std::any_cast<K>(key), std::any_cast<V>(value));
    return dict;
}

template <typename K, typename V>
void AddOrUpdateDictionaryEntry(OrderedDict<K, V>& dict, K key, V value)
{
    dict.Set(std::move(key), std::move(value));
}

/// Without `skipDuplicates` a shared key throws, and what was added before it stays.
template <typename K, typename V>
void CombineDictionaries(OrderedDict<K, V>& target, const OrderedDict<K, V>& source, bool skipDuplicates)
{
    for (const auto& [key, value] : source)
    {
        // When duplicates are skipped, the target keeps its own value for a shared key.
        if (!skipDuplicates || !target.ContainsKey(key))
            target.Add(key, value);
    }
}

// The first dictionary is taken by value, so the caller's own stays unchanged even when a shared
// key throws. Its entries come before those of the second.
template <typename K, typename V>
OrderedDict<K, V> CombineDictionaries(OrderedDict<K, V> a, const OrderedDict<K, V>& b)
{
    CombineDictionaries(a, b, false);
    return a;
}

template <typename K, typename V>
bool DictionaryContainsKeyFromList(const OrderedDict<K, V>& dict, const std::vector<K>& list)
{
    return std::ranges::any_of(list, [&](const K& key) { return dict.ContainsKey(key); });
}

template <typename K, typename V>
K GetFirstKeyFromDictionaryMatchingListElement(const OrderedDict<K, V>& dict, const std::vector<K>& list)
{
    // The order of the list decides which key is found, not that of the dictionary.
    const auto found = std::ranges::find_if(list, [&](const K& key) { return dict.ContainsKey(key); });
    return found == list.end() ? K{} : *found;
}

template <typename K, typename V>
K GetFirstKeyFromDict(const OrderedDict<K, V>& dict)
{
    // First means the key that was added earliest among those still present.
    return dict.empty() ? K{} : dict.KeyAt(0);
}

template <typename K, typename V>
V GetFirstValueFromDict(const OrderedDict<K, V>& dict)
{
    return dict.empty() ? V{} : dict.ValueAt(0);
}

/// The first on a tie; the type's lowest value never wins.
template <typename K, typename V>
K GetKeyWithHighestValue(const OrderedDict<K, V>& dict)
{
    // lowest() rather than min(), which for floating-point types is the smallest positive value
    // and would shut out zero and negative entries. An empty dictionary leaves the default key in
    // place.
    std::pair<K, V> best{K{}, std::numeric_limits<V>::lowest()};
    for (const auto& entry : dict)
    {
        if (entry.second > best.second)
            best = entry;
    }
    return best.first;
}

template <typename K>
K GetKeyWithHighestIntValueFromDictionary(const OrderedDict<K, int>& dict)
{
    return GetKeyWithHighestValue(dict);
}

template <typename K>
K GetKeyWithHighestDoubleValueFromDictionary(const OrderedDict<K, double>& dict)
{
    return GetKeyWithHighestValue(dict);
}

template <typename K>
int TryGetIntValueFromDictionary(const OrderedDict<K, int>& dict, const K& key)
{
    // An absent key gives 0, just like a stored 0.
    return dict.GetOr(key);
}

template <typename K>
float TryGetFloatValueFromDictionary(const OrderedDict<K, float>& dict, const K& key)
{
    return dict.GetOr(key);
}

template <typename K>
void PrintDictionaryWithWeights(const OrderedDict<K, int>& weightedDict)
{
    std::string line;
    for (const auto& [key, weight] : weightedDict)
        line += fmt::format("{}:{}  ", ToText(key), weight);
    Engine::Log::Info(line);
}

template <typename E>
std::vector<E> GetEnumValues()
{
    return MergeLists(Engine::EnumValues<E>);
}

template <typename E>
std::vector<E> GetEnumValuesWithException(E except)
{
    std::vector<E> values = GetEnumValues<E>();
    // Erases nothing when the value is not in the list.
    std::erase(values, except);
    return values;
}

template <typename E>
std::vector<std::string> GetEnumNamesWithException(E except)
{
    std::vector<std::string> names;
    for (const E value : GetEnumValuesWithException(except))
        names.push_back(ToText(value));
    return names;
}

template <typename E>
E GetNextCycledValueFromEnum(E current)
{
    const auto& values = Engine::EnumValues<E>;
    const auto at = std::ranges::find(values, current);
    // The distance to the end is 1 at the last value and 0 for a value that is not listed; both go
    // on to the first one. This also keeps at + 1 from being read past the end.
    return values.end() - at <= 1 ? values.front() : *(at + 1);
}

template <typename E>
E GetPreviousCycledValueFromEnum(E current)
{
    const auto& values = Engine::EnumValues<E>;
    const auto at = std::ranges::find(values, current);
    // A value that is not listed leaves the iterator at the end, so the step back yields the last
    // value, the same as wrapping from the first.
    return at == values.begin() ? values.back() : *(at - 1);
}

/// The default value when the text does not parse.
template <typename E>
E TryParseEnum(std::string_view text)
{
    // The default is the enumerator with value 0, so a failed parse looks the same as a text that
    // names it.
    return Parsing::TryParseEnum<E>(text).value_or(E{});
}

} // namespace App::LangUtil
