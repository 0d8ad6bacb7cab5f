#pragma once

#include "core/pools/IInstanceProvider.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace App
{

enum class ObjectPoolExpansionMethod
{
    /// Adds twice as many as there are, so the pool triples.
    DOUBLE,
    SINGLE,
};

/// The objects of one kind in a pool: which exist, and which are free. Taking and returning never allocate.
template <typename T>
class PoolShelf
{
public:
    const std::vector<T*>& All() const { return m_all; }
    bool HasFree() const { return !m_free.empty(); }
    bool IsFull() const { return m_free.size() == m_all.size(); }

    int NextBatchSize(int initialCapacity, ObjectPoolExpansionMethod method) const
    {
        if (m_all.empty())
            return initialCapacity;
        return method == ObjectPoolExpansionMethod::DOUBLE ? 2 * static_cast<int>(m_all.size()) : 1;
    }

    void Stock(T& object)
    {
        m_all.push_back(&object);
        m_free.reserve(m_all.capacity());
        m_free.push_back(&object);
        m_isFree.emplace(&object, true);
    }

    /// The one that came back last.
    T& Take()
    {
        if (m_free.empty())
            throw std::logic_error("A pool with an initial capacity of 0 has nothing to hand out.");
        T& object = *m_free.back();
        m_free.pop_back();
        m_isFree[&object] = false;
        return object;
    }

    /// False for an object from elsewhere. Returning one twice does nothing.
    bool Return(T& object, IInstanceKeeper<T>* keeper)
    {
        const auto entry = m_isFree.find(&object);
        if (entry == m_isFree.end())
            return false;
        if (std::exchange(entry->second, true))
            return true;
        if (keeper)
            keeper->OnReturn(object);
        if constexpr (std::is_base_of_v<IPoolable, T>)
            object.CleanUpForReuse();
        m_free.push_back(&object);
        return true;
    }

private:
    std::vector<T*> m_all;
    std::vector<T*> m_free;
    std::unordered_map<const T*, bool> m_isFree;
};

} // namespace App
