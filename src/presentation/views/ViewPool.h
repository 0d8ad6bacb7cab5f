#pragma once

#include "core/pools/TypedObjectPool.h"
#include "presentation/views/ViewProvider.h"

#include <span>
#include <vector>

namespace View
{

/// One room's views of one kind: a pool, and the list of those that are out of it.
template <typename TView, typename Key>
class ViewPool
{
public:
    /// Makes that many views of each key at once.
    void Create(Transform& root, App::OrderedDict<Key, int> sizes)
    {
        m_pool.emplace(std::make_unique<ViewProvider<TView, Key>>(root), 1, std::move(sizes),
                       App::ObjectPoolExpansionMethod::DOUBLE);
    }

    /// Every view must have been returned.
    void Destroy()
    {
        if (m_pool)
            m_pool->Destroy();
        m_pool.reset();
    }

    /// Still inactive.
    TView& Take(Key key) { return *m_live.emplace_back(&m_pool.value().GetObject(key)); }

    void Return(TView& view)
    {
        std::erase(m_live, &view);
        m_pool.value().ReturnObject(view, view.Type());
    }

    /// In the order they were taken.
    std::span<TView* const> Live() const { return m_live; }

    /// The live view whose `subjectOf` is that object, or null.
    template <typename Subject, typename Getter>
    TView* Find(const Subject* subject, Getter subjectOf) const
    {
        const auto found = subject ? std::ranges::find(m_live, subject, subjectOf) : m_live.end();
        return found == m_live.end() ? nullptr : *found;
    }

private:
    std::optional<App::TypedObjectPool<TView, Key>> m_pool;
    std::vector<TView*> m_live;
};

} // namespace View
