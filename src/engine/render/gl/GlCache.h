#pragma once

#include "engine/render/resources/GpuResource.h"

#include <unordered_map>

namespace Engine
{

/// The device's copies of one kind of resource.
template <typename Copy>
class GlCache
{
public:
    /// The copy is made from the arguments the first time.
    template <typename... Args>
    Copy& Get(const GpuResource& resource, const Args&... args)
    {
        const std::shared_ptr<const void>& identity = resource.Identity();
        return m_entries.try_emplace(identity.get(), identity, args...).first->second.Value;
    }

    void DropOrphans()
    {
        std::erase_if(m_entries, [](const auto& entry) { return entry.second.Owner.expired(); });
    }

private:
    struct Entry
    {
        template <typename... Args>
        explicit Entry(const std::shared_ptr<const void>& owner, const Args&... args) : Owner(owner), Value(args...)
        {
        }

        /// Also keeps the identity's address from going to another resource.
        std::weak_ptr<const void> Owner;
        Copy Value;
    };

    std::unordered_map<const void*, Entry> m_entries;
};

} // namespace Engine
