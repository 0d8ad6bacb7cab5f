#pragma once

#include "core/containers/OrderedDict.h"
#include "core/layers/Binder.h"
#include "core/pools/PoolShelf.h"
#include "core/text/ToText.h"
#include "engine/runtime/Runtime.h"

namespace App
{

template <typename T, typename V>
class ITypedObjectPool
{
public:
    virtual ~ITypedObjectPool() = default;

    virtual T& GetObject(V type) = 0;
    /// Whether that type has been asked for since the pool was last destroyed.
    virtual bool HasType(V type) const = 0;
    virtual void ReturnObject(T& object, V type) = 0;
    virtual void Prewarm(V type) = 0;
    /// Destroys every object that the pool ever made. The pool can be used again.
    virtual void Destroy() = 0;

    ObjectPoolExpansionMethod ExpansionMethod = ObjectPoolExpansionMethod::DOUBLE;
    std::unique_ptr<ITypedInstanceProvider<T, V>> InstanceProvider;
};

/// A pool of objects keyed by an enumeration; each type grows by itself.
template <typename T, typename V>
class TypedObjectPool final : public ITypedObjectPool<T, V>
{
public:
    using ITypedObjectPool<T, V>::ExpansionMethod;
    using ITypedObjectPool<T, V>::InstanceProvider;

    /// The first batch of a type that the table does not list.
    int InitialCapacityGlobal = 0;
    OrderedDict<V, int> InitialCapacityPerType;

    TypedObjectPool() = default;

    /// Prewarms the listed types.
    TypedObjectPool(std::unique_ptr<ITypedInstanceProvider<T, V>> provider, int initialCapacityGlobal,
                    OrderedDict<V, int> initialCapacityPerType, ObjectPoolExpansionMethod method)
        : InitialCapacityGlobal(initialCapacityGlobal), InitialCapacityPerType(std::move(initialCapacityPerType))
    {
        InstanceProvider = std::move(provider);
        ExpansionMethod = method;
        for (const V type : InitialCapacityPerType.Keys())
            Prewarm(type);
    }

    T& GetObject(V type) override
    {
        PoolShelf<T>& shelf = HasType(type) ? *m_shelves[type] : *m_shelves.Add(type, std::make_unique<PoolShelf<T>>());
        if (!shelf.HasFree())
            Grow(shelf, type);
        return shelf.Take();
    }

    bool HasType(V type) const override { return m_shelves.ContainsKey(type); }

    void ReturnObject(T& object, V type) override
    {
        if (!m_shelves[type]->Return(object, InstanceProvider.get()))
            Binder::Log->Error(
                fmt::format("Trying to return object of type '{}' to pool without existing in m_all container: {}",
                            ToText(type), Names()));
    }

    void Prewarm(V type) override { ReturnObject(GetObject(type), type); }

    void Destroy() override
    {
        for (const auto& [type, shelf] : m_shelves)
        {
            if (!shelf->IsFull())
                Binder::Log->Error(fmt::format(
                    "Destroying TypedObjectPool without returning all objects first: {} - {}", Names(), ToText(type)));
            for (T* object : shelf->All())
                InstanceProvider->OnDestroy(*object);
        }
        InstanceProvider->Reset();
        m_shelves.Clear();
    }

private:
    std::string Names() const { return fmt::format("TypedObjectPool - {}", InstanceProvider->Name()); }

    void Grow(PoolShelf<T>& shelf, V type)
    {
        const int count =
            shelf.NextBatchSize(InitialCapacityPerType.GetOr(type, InitialCapacityGlobal), ExpansionMethod);
        if (!shelf.All().empty() && Engine::Runtime::Get().IsEditor())
            Binder::Log->Warning(fmt::format(
                "Expanded object pool: 'TypedObjectPool' by {} instances with instance provider '{}' and type '{}'",
                count, InstanceProvider->Name(), ToText(type)));
        for (int i = 0; i < count; ++i)
            shelf.Stock(InstanceProvider->Instantiate(type));
    }

    // On the heap, since making an object of one type may ask for another.
    OrderedDict<V, std::unique_ptr<PoolShelf<T>>> m_shelves;
};

} // namespace App
