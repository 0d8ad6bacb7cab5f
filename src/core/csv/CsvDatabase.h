#pragma once

#include "core/csv/CsvCells.h"
#include "core/layers/Binder.h"

namespace App
{

/// Entries by id, in the order added. It does not own them.
template <typename K, typename T>
class CsvDatabase : public CsvCells
{
public:
    /// An id that is there already throws.
    void AddEntry(K id, const T& entry) { m_entries.Add(std::move(id), &entry); }

    template <typename Id>
    bool HasEntry(const Id& id) const
    {
        return m_entries.ContainsKey(id);
    }

    /// An absent id is logged and throws std::invalid_argument.
    template <typename Id>
    const T& GetEntry(const Id& id) const
    {
        if (const T* entry = m_entries.GetOr(id))
            return *entry;
        const std::string complaint = fmt::format("GetType.GetEntry cannot find a T with id {}", ToText(id));
        Binder::Log->Error(complaint);
        throw std::invalid_argument(complaint);
    }

    int CountEntries() const { return m_entries.Count(); }
    const OrderedDict<K, const T*>& GetEntries() const { return m_entries; }

private:
    OrderedDict<K, const T*> m_entries;
};

} // namespace App
