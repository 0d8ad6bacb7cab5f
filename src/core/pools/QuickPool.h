#pragma once

#include "core/containers/OrderedDict.h"
#include "core/pools/PoolShelf.h"

#include <memory>

namespace App
{

/// Spare objects of one class, shared by the whole program. Whoever takes one owns it until handing it back.
template <std::derived_from<IPoolable> T>
class QuickPool
{
public:
    static std::unique_ptr<T> Get()
    {
        if (m_stack.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(m_stack.back());
        m_stack.pop_back();
        return object;
    }

    static void Return(std::unique_ptr<T> object)
    {
        object->CleanUpForReuse();
        m_stack.push_back(std::move(object));
    }

private:
    static inline std::vector<std::unique_ptr<T>> m_stack;
};

/// A pool that makes and owns its objects itself. The caller pairs each key with one class derived from T.
template <typename K, std::derived_from<IPoolable> T>
class QuickPoolTyped
{
public:
    /// `capacity` is the room to set aside.
    explicit QuickPoolTyped(int capacity) { m_objects.reserve(capacity); }

    /// Throws std::bad_cast when the key's spare objects are of another class.
    template <std::derived_from<T> C>
    C& Get(K type)
    {
        PoolShelf<T>& shelf = m_shelves.ContainsKey(type) ? m_shelves[type] : m_shelves.Add(type, {});
        if (!shelf.HasFree())
        {
            T& made = *m_objects.emplace_back(std::make_unique<C>());
            made.CleanUpForReuse();
            shelf.Stock(made);
        }
        return dynamic_cast<C&>(shelf.Take());
    }

    template <std::derived_from<T> C>
    void Prewarm(K type, int capacity)
    {
        std::vector<T*> taken;
        for (int i = 0; i < capacity; ++i)
            taken.push_back(&Get<C>(type));
        for (T* object : taken)
            Return(type, *object);
    }

    void Return(K type, T& object) { m_shelves[type].Return(object, nullptr); }

private:
    std::vector<std::unique_ptr<T>> m_objects;
    OrderedDict<K, PoolShelf<T>> m_shelves;
};

} // namespace App
