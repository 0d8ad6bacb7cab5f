#pragma once

#include <string_view>

namespace App
{

/// An object that a pool hands out more than once.
class IPoolable
{
public:
    virtual ~IPoolable() = default;

    /// Called as the object comes back.
    virtual void CleanUpForReuse() = 0;
};

/// What a pool calls on the objects that it keeps.
template <typename T>
class IInstanceKeeper
{
public:
    virtual ~IInstanceKeeper() = default;

    /// For the pool's messages.
    virtual std::string_view Name() const = 0;
    virtual void OnReturn(T& object) = 0;
    virtual void OnDestroy(T& object) = 0;
};

/// Makes a pool's objects, and sees to it that they keep their address until the pool is destroyed.
template <typename T>
class IInstanceProvider : public IInstanceKeeper<T>
{
public:
    virtual T& Instantiate() = 0;
    /// Every object has been destroyed.
    virtual void OnReset() = 0;
};

template <typename T, typename V>
class ITypedInstanceProvider : public IInstanceKeeper<T>
{
public:
    virtual T& Instantiate(V type) = 0;
    /// Every object has been destroyed.
    virtual void Reset() = 0;
};

} // namespace App
