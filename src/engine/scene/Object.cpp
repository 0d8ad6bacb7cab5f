#include "engine/scene/Object.h"

#include <stdexcept>

namespace Engine
{

// The slots outlive any one Runtime, so that a handle kept from an earlier run stays stale.
Object::Object()
{
    if (ObjectId::s_freeSlots.empty())
    {
        ObjectId::s_freeSlots.push_back(static_cast<std::uint32_t>(ObjectId::s_generations.size()));
        ObjectId::s_generations.push_back(1);
    }
    m_id.Slot = ObjectId::s_freeSlots.back();
    m_id.Generation = ObjectId::s_generations[m_id.Slot];
    ObjectId::s_freeSlots.pop_back();
}

void Object::Retire()
{
    if (!m_id.IsAlive())
        return;
    ++ObjectId::s_generations[m_id.Slot];
    ObjectId::s_freeSlots.push_back(m_id.Slot);
}

void ThrowStaleHandle()
{
    throw std::logic_error("A handle was used while empty or after its target was destroyed; test it first.");
}

} // namespace Engine
