#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Config
{

/// A few keyed rows that never change. They keep their addresses, and the order in which they were written.
/// Every table of the game is reached through a function that builds it on first use, so tables can refer to
/// each other whatever the order of static initialisation.
template <typename Key, typename Value>
class Table
{
public:
    using Row = std::pair<Key, Value>;

    Table(std::initializer_list<Row> rows) : m_rows(rows) {}
    explicit Table(std::vector<Row> rows) : m_rows(std::move(rows)) {}

    /// Null when there is no such row.
    const Value* Find(const Key& key) const
    {
        const auto row = std::ranges::find(m_rows, key, &Row::first);
        return row == m_rows.end() ? nullptr : &row->second;
    }

    /// Throws std::out_of_range when there is no such row.
    const Value& Get(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("A content table has no row for the given key");
    }

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    std::size_t size() const { return m_rows.size(); }

private:
    std::vector<Row> m_rows;
};

} // namespace Config
