/*
 * Makes even picks, weighted picks and shuffles, driven by an IRandom stream or by a number from
 * the caller. The public functions are thin fronts over Detail, which adds up weights, turns a
 * roll into an entry and swaps elements. Callers that share a stream also share its position, so
 * an added or dropped draw shifts the picks that follow.
 */
#pragma once

#include "core/data/HashUtil.h"
#include "core/random/IRandom.h"

#include <ranges>

/// The game's standard random choices. Each draws in a fixed order, so that one stream always gives the same picks.
namespace App::LangUtil
{
namespace Detail
{

// Negates as unsigned, because the smallest int has no positive counterpart in int: it becomes
// 2147483648, and -5 becomes 5.
inline std::uint32_t Magnitude(int value)
{
    return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

/// Draws even from an empty range, and then gives the default.
template <typename Range>
auto PickOrDefault(const Range& range, IRandom& random)
{
    // An empty range draws from Range(0, 0), and the resulting index is not used.
    const int index = random.Range(0, static_cast<int>(std::ranges::size(range)));
    return std::ranges::empty(range) ? std::ranges::range_value_t<Range>{} : *std::ranges::next(range.begin(), index);
}

// WeightAt says which half of each pair is the weight: 0 for the first, 1 for the second.
template <std::size_t WeightAt, typename Pairs>
int TotalWeight(const Pairs& pairs)
{
    int total = 0;
    for (const auto& pair : pairs)
        total += std::get<WeightAt>(pair);
    return total;
}

// Finds the first entry whose running total exceeds the roll, or the end. Weights 2, 0, 3 give
// rolls 0 and 1 to the first entry and 2 to 4 to the third.
template <std::size_t WeightAt, typename Pairs>
auto FindByWeight(const Pairs& pairs, int roll)
{
    int running = 0;
    return std::ranges::find_if(pairs,
                                [&](const auto& pair)
                                {
                                    running += std::get<WeightAt>(pair);
                                    // The weight test keeps a negative roll from landing on an
                                    // entry of weight 0.
                                    return std::get<WeightAt>(pair) > 0 && roll < running;
                                });
}

template <std::size_t WeightAt, typename Pairs>
auto PickByWeight(const Pairs& pairs, IRandom& random)
{
    using Picked = std::tuple_element_t<1 - WeightAt, std::ranges::range_value_t<Pairs>>;
    // A total of 0 rolls 0, which matches no entry, so the default is returned.
    const auto found = FindByWeight<WeightAt>(pairs, random.Range(0, TotalWeight<WeightAt>(pairs)));
    return found == pairs.end() ? Picked{} : std::get<1 - WeightAt>(*found);
}

template <typename List, typename Draw>
void ShuffleWith(List& list, Draw draw)
{
    // The last open place, n - 1, takes one of the n elements still open, possibly its own, and is
    // then settled. Four elements need three draws, for n of 4, 3 and 2.
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
        std::ranges::swap(list[draw(n)], list[n - 1]);
}

} // namespace Detail

/// An empty list throws std::out_of_range.
template <typename List>
const auto& GetRandomValueFromList(const List& list, IRandom& random)
{
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

template <typename List>
const auto& GetRandomValueFromList(const List& list, int hash)
{
    // The 1 prevents a remainder by zero, so that an empty list reaches at() and throws there.
    // With three elements, a hash of -7 gives 7 % 3 = 1.
    return list.at(Detail::Magnitude(hash) % std::max<std::size_t>(list.size(), 1));
}

template <typename Array>
const auto& GetRandomValueFromArray(const Array& array, IRandom& random)
{
    return GetRandomValueFromList(array, random);
}

template <typename E>
E GetRandomValueFromEnum(IRandom& random)
{
    return GetRandomValueFromList(Engine::EnumValues<E>, random);
}

template <typename Dict>
auto GetRandomKeyFromDict(const Dict& dict, IRandom& random)
{
    return Detail::PickOrDefault(dict, random).first;
}

template <typename Dict>
auto GetRandomValueFromDict(const Dict& dict, IRandom& random)
{
    return Detail::PickOrDefault(dict, random).second;
}

template <typename Set>
auto GetRandomValueFromHashSet(const Set& set, IRandom& random)
{
    // The index counts in iteration order, so the same draw can give another value if the set is
    // ordered differently.
    return Detail::PickOrDefault(set, random);
}

// A weighted pick always draws once, and gives the default when nothing has any weight.

/// From (key, weight) pairs.
template <typename List>
auto GetKeyFromListWithWeights(const List& weightedList, IRandom& random)
{
    return Detail::PickByWeight<1>(weightedList, random);
}

template <typename Dict>
auto GetKeyFromDictionaryWithWeights(const Dict& weightedDict, IRandom& random)
{
    return Detail::PickByWeight<1>(weightedDict, random);
}

/// From (weight, value) pairs.
template <typename List>
auto GetRandomValueFromListWithWeights(const List& weightedList, IRandom& random)
{
    return Detail::PickByWeight<0>(weightedList, random);
}

/// By a given number in place of a draw. Gives the key and its index, or the default and -1.
template <typename T>
std::pair<T, int> GetKeyFromListWithWeights(const std::vector<std::pair<T, int>>& weightedList, int number)
{
    const int total = Detail::TotalWeight<1>(weightedList);
    // Testing the total first avoids a remainder by zero. A negative number leaves a remainder of
    // 0 or below, which picks the first entry with a positive weight.
    const auto found = total > 0 ? Detail::FindByWeight<1>(weightedList, number % total) : weightedList.end();
    if (found == weightedList.end())
        return {T{}, -1};
    return {found->first, static_cast<int>(found - weightedList.begin())};
}

template <typename List>
List& Shuffle(List& list, IRandom& random)
{
    Detail::ShuffleWith(list, [&](int n) { return random.Range(0, n); });
    return list;
}

template <typename List>
List& Shuffle(List& list, int hash)
{
    // Adding n gives each step its own hash, and doing so unsigned lets the sum wrap around. The
    // same hash and list size always give the same order.
    const auto draw = [hash](int n)
    { return Detail::Magnitude(HashUtil::GetHashCode(static_cast<int>(static_cast<std::uint32_t>(hash) + n))) % n; };
    Detail::ShuffleWith(list, draw);
    return list;
}

} // namespace App::LangUtil
