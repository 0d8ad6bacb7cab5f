#pragma once

#include <memory>
#include <stdexcept>

namespace App
{

/// One slot of a layer's Binder. It works on a forward-declared type, and using it while empty throws rather than
/// crashes. A service that is a component is held in a Handle instead.
template <typename T>
class Service
{
public:
    template <typename Made = T, typename... Args>
    Made& Emplace(Args&&... args)
    {
        auto made = std::make_shared<Made>(std::forward<Args>(args)...);
        m_service = made;
        return *made;
    }

    /// Publishes something that is owned elsewhere.
    void Lend(T& service) { m_service = std::shared_ptr<T>(std::shared_ptr<T>(), &service); }

    void Reset() { m_service.reset(); }

    explicit operator bool() const { return m_service != nullptr; }
    T* Get() const { return m_service.get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!m_service)
            throw std::logic_error("A service was used before its layer published it, or after its cleanup.");
        return *m_service;
    }

private:
    // Shared only for its deleter, which is fixed where the type is complete.
    std::shared_ptr<T> m_service;
};

} // namespace App
