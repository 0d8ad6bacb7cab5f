#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{

/// Names one object for all time: a slot may be reused, but never with the same generation.
struct ObjectId
{
    std::uint32_t Slot = 0;
    /// 0 for "no object".
    std::uint32_t Generation = 0;

    bool IsAlive() const { return Generation != 0 && s_generations[Slot] == Generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline std::vector<std::uint32_t> s_generations;
    static inline std::vector<std::uint32_t> s_freeSlots;
};

/// What a Handle can point at: scene objects and components.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    ObjectId InstanceId() const { return m_id; }

    /// A destroyed object keeps its memory until the frame ends, so that calls still under way can finish.
    bool IsDestroyed() const { return !m_id.IsAlive(); }

protected:
    Object();

private:
    friend class Scene;
    void Retire();

    ObjectId m_id;
};

[[noreturn]] void ThrowStaleHandle();

/// A pointer that tests false once its target is destroyed. Hold one wherever the target may go first.
/// Dereferencing an empty or stale handle throws std::logic_error.
template <typename T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_id(target ? static_cast<const Object*>(target)->InstanceId() : ObjectId{})
    {
    }

    template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null when empty or stale.
    T* Get() const { return m_id.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_id.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_id.IsAlive())
            ThrowStaleHandle();
        return *m_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    ObjectId m_id;
};

} // namespace Engine
