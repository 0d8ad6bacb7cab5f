#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace App
{

/// A dictionary that keeps the order in which its keys came; saved bytes and random picks depend on that order.
/// It is searched from the front, which beats hashing at the game's sizes (a few dozen keys) and lets a cleared one
/// be refilled without allocating. Adding or removing invalidates references into it.
template <typename K, typename V>
class OrderedDict
{
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedDict() = default;
    OrderedDict(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    auto Keys() const { return std::views::keys(m_entries); }
    auto Values() const { return std::views::values(m_entries); }
    auto Values() { return std::views::values(m_entries); }

    // These throw std::out_of_range.
    const K& KeyAt(int index) const { return m_entries.at(index).first; }
    const V& ValueAt(int index) const { return m_entries.at(index).second; }
    V& ValueAt(int index) { return m_entries.at(index).second; }
    int IndexOf(const K& key) const { return static_cast<int>(Require(key)); }
    template <typename Key = K>
    const V& Get(const Key& key) const
    {
        return m_entries[Require(key)].second;
    }
    template <typename Key = K>
    V& Get(const Key& key)
    {
        return m_entries[Require(key)].second;
    }
    template <typename Key = K>
    const V& operator[](const Key& key) const
    {
        return Get(key);
    }
    template <typename Key = K>
    V& operator[](const Key& key)
    {
        return Get(key);
    }
    void Remove(const K& key) { m_entries.erase(m_entries.begin() + Require(key)); }

    template <typename Key = K>
    bool ContainsKey(const Key& key) const
    {
        return Search(key) < m_entries.size();
    }

    /// Null for an absent key.
    template <typename Key = K>
    const V* Find(const Key& key) const
    {
        const std::size_t index = Search(key);
        return index < m_entries.size() ? &m_entries[index].second : nullptr;
    }
    template <typename Key = K>
    V* Find(const Key& key)
    {
        return const_cast<V*>(std::as_const(*this).Find(key));
    }

    template <typename Key = K>
    V GetOr(const Key& key, V fallback = {}) const
    {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws std::invalid_argument, and changes nothing, when the key is there already.
    V& Add(K key, V value)
    {
        if (ContainsKey(key))
            throw std::invalid_argument("The dictionary already holds that key.");
        return m_entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// An existing key keeps its place.
    V& Set(K key, V value)
    {
        if (V* existing = Find(key))
            return *existing = std::move(value);
        return Add(std::move(key), std::move(value));
    }

    /// False when there was no such key.
    bool TryRemove(const K& key)
    {
        return std::erase_if(m_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool operator==(const OrderedDict&) const = default;

private:
    template <typename Key>
    std::size_t Search(const Key& key) const
    {
        const auto matches = [&](const value_type& entry) { return entry.first == key; };
        return std::ranges::find_if(m_entries, matches) - m_entries.begin();
    }

    template <typename Key>
    std::size_t Require(const Key& key) const
    {
        const std::size_t index = Search(key);
        if (index == m_entries.size())
            throw std::out_of_range("The dictionary holds no such key.");
        return index;
    }

    std::vector<value_type> m_entries;
};

} // namespace App
