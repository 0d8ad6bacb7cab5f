#pragma once

#include <algorithm>
#include <vector>

namespace App
{

/// A small set that keeps the order in which its members came.
template <typename T>
class OrderedSet
{
public:
    using value_type = T;

    /// False when it was there already.
    bool Add(T value)
    {
        if (Contains(value))
            return false;
        m_members.push_back(std::move(value));
        return true;
    }

    template <typename Value = T>
    bool Contains(const Value& value) const
    {
        return std::find(m_members.begin(), m_members.end(), value) != m_members.end();
    }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }
    std::size_t size() const { return m_members.size(); }
    bool empty() const { return m_members.empty(); }

private:
    std::vector<T> m_members;
};

} // namespace App
