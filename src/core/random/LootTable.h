/*
 * Picks an entry with a chance proportional to its weight, by drawing a number up to the total and
 * taking weights off it in list order.
 */
#pragma once

#include "core/random/IRandom.h"
#include "core/text/ToText.h"
#include "engine/runtime/Log.h"

#include <vector>

namespace App
{

template <typename T>
struct LootTableEntry
{
    T Value{};
    int Weight = 0;
};

/// Values with relative weights.
template <typename T>
struct LootTable
{
    std::vector<LootTableEntry<T>> Entries;

    /// Always draws once. Null when nothing has any weight.
    const LootTableEntry<T>* Roll(IRandom& random) const
    {
        int total = 0;
        for (const auto& entry : Entries)
            total += entry.Weight;

        // Weights 2, 0, 3 give a roll from 1 to 5: 1 and 2 pick the first entry, 3 to 5 the third.
        // A total of 0 gives 1, which no entry brings down to 0.
        int roll = random.Range(1, total + 1);
        for (const auto& entry : Entries)
        {
            roll -= entry.Weight;
            if (roll <= 0)
                return &entry;
        }
        return nullptr;
    }

    void DebugPrintContent(int depth) const
    {
        for (const auto& entry : Entries)
            Engine::Log::Info(fmt::format("{:{}}{}: {}", "", depth * 4, ToText(entry.Value), entry.Weight));
    }
};

} // namespace App
