#pragma once

#include <concepts>
#include <memory>

namespace Engine
{

/// State of which there is one per Runtime: the physics world, the input, a cache. It is made on first use by
/// GetSystem<T>() and goes with the Runtime, after every scene object and in reverse order of making.
/// The hooks below are in the order of a frame.
class System
{
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// The host has just delivered its events.
    virtual void BeginFrame() {}
    virtual void DispatchPointers() {}

    // Round each fixed step's FixedUpdate calls.
    virtual void BeforeFixedStep() {}
    virtual void AfterFixedStep() {}

    /// After the updates and routines, before the late updates.
    virtual void Animate() {}
    /// After the late updates.
    virtual void Layout() {}
    /// After drawing, before the deferred destruction.
    virtual void EndFrame() {}

protected:
    System() = default;
};

namespace Detail
{

template <typename T>
inline System* SystemSlot = nullptr;

/// Hands the system to the current Runtime, which empties the slot when it goes.
void InstallSystem(System*& slot, std::unique_ptr<System> system);

} // namespace Detail

/// Throws std::logic_error when there is no Runtime.
template <std::derived_from<System> T>
T& GetSystem()
{
    System*& slot = Detail::SystemSlot<T>;
    if (!slot) [[unlikely]]
        Detail::InstallSystem(slot, std::make_unique<T>());
    return static_cast<T&>(*slot);
}

/// Null when the system has not been made.
template <std::derived_from<System> T>
T* FindSystem()
{
    return static_cast<T*>(Detail::SystemSlot<T>);
}

} // namespace Engine
