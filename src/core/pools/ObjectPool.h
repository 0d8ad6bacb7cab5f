/*
 * Hands out reusable objects and makes more when none are free. PoolShelf tracks which objects
 * exist and which are free, while the instance provider creates, resets and destroys them.
 * GetObject grows the shelf if needed and takes from it; ReturnObject puts the object back.
 * References from GetObject must not be used after Destroy.
 */
#pragma once

#include "core/layers/Binder.h"
#include "core/pools/PoolShelf.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace App
{

template <typename T>
class IObjectPool
{
public:
    virtual ~IObjectPool() = default;

    virtual T& GetObject() = 0;
    virtual void ReturnObject(T& object) = 0;
    /// Makes the first batch.
    virtual void Prewarm() = 0;
    /// Destroys every object that the pool ever made. The pool can be used again.
    virtual void Destroy() = 0;

    ObjectPoolExpansionMethod ExpansionMethod = ObjectPoolExpansionMethod::DOUBLE;
    // Must be set before the pool first grows, since Grow calls it.
    std::unique_ptr<IInstanceProvider<T>> InstanceProvider;
};

/// A pool of one kind of object that grows on demand.
template <typename T>
class ObjectPool final : public IObjectPool<T>
{
public:
    using IObjectPool<T>::ExpansionMethod;
    using IObjectPool<T>::InstanceProvider;

    ObjectPool() = default;

    ObjectPool(std::unique_ptr<IInstanceProvider<T>> provider, int initialCapacity, ObjectPoolExpansionMethod method,
               bool prewarm)
        : m_initialCapacity(initialCapacity)
    {
        // Set before Prewarm, which already creates objects through it.
        InstanceProvider = std::move(provider);
        ExpansionMethod = method;
        if (prewarm)
            Prewarm();
    }

    int InitialCapacity() const { return m_initialCapacity; }

    T& GetObject() override
    {
        if (!m_shelf.HasFree())
            Grow();
        return m_shelf.Take();
    }

    void ReturnObject(T& object) override
    {
        // The shelf refuses only objects it never stocked; a second return passes without a
        // message.
        if (!m_shelf.Return(object, InstanceProvider.get()))
            Binder::Log->Error("Trying to return object to pool without existing in m_all container: " + Names());
    }

    // Taking one object forces a batch when none is free, and returning it leaves the shelf full.
    void Prewarm() override { ReturnObject(GetObject()); }

    void Destroy() override
    {
        if (!m_shelf.IsFull())
            Binder::Log->Error("Destroying ObjectPool without returning all objects first: " + Names());
        // Covers objects still handed out, not just the free ones.
        for (T* object : m_shelf.All())
            InstanceProvider->OnDestroy(*object);
        InstanceProvider->OnReset();
        // Cleared last, because the loop above reads its pointers; the next GetObject starts again
        // with the initial capacity.
        m_shelf = {};
    }

private:
    std::string Names() const { return fmt::format("ObjectPool - {}", InstanceProvider->Name()); }

    void Grow()
    {
        const int count = m_shelf.NextBatchSize(m_initialCapacity, ExpansionMethod);
        // The first batch is expected, so only later growth is reported, and only in the editor.
        if (!m_shelf.All().empty() && Engine::Runtime::Get().IsEditor())
            Binder::Log->Warning(
                fmt::format("Expanded object pool: 'ObjectPool' by {} instances with instance provider: '{}'", count,
                            InstanceProvider->Name()));
        for (int i = 0; i < count; ++i)
            m_shelf.Stock(InstanceProvider->Instantiate());
    }

    int m_initialCapacity = 0;
    PoolShelf<T> m_shelf;
};

} // namespace App
