#pragma once

#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

/// A multicast callback. Raising calls, in order, those who were subscribed when it began, and does not allocate.
///
///     bus.CharacterKilled.Add(this, &Hud::OnCharacterKilled);
///     bus.CharacterKilled.Remove(this, &Hud::OnCharacterKilled);
///
/// A receiver that is a component is skipped once destroyed; any other must unsubscribe before it goes.
template <typename... Args>
class Event
{
public:
    /// Subscribing twice means being called twice.
    template <typename Receiver, typename Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Receiver* receiver, Method method)
    {
        Subscribe(receiver, KeyOf(method), [receiver, method](Args... args) { (receiver->*method)(args...); });
    }

    /// Subscribes a function on behalf of `owner`; RemoveAll(owner) takes it off again.
    template <typename Owner>
    void Add(const Owner* owner, std::function<void(Args...)> function)
    {
        Subscribe(owner, MethodKey{}, std::move(function));
    }

    /// Takes off the latest such subscription, if there is one.
    template <typename Receiver, typename Method>
    void Remove(const Receiver* receiver, Method method)
    {
        List& list = Edit();
        const auto matches = [&](const Subscriber& s) { return s.Receiver == receiver && s.Method == KeyOf(method); };
        if (const auto found = std::find_if(list.rbegin(), list.rend(), matches); found != list.rend())
            list.erase(std::next(found).base());
    }

    void RemoveAll(const void* receiver)
    {
        std::erase_if(Edit(), [&](const Subscriber& s) { return s.Receiver == receiver; });
    }

    void Clear() { m_subscribers.reset(); }
    bool HasSubscribers() const { return m_subscribers && !m_subscribers->empty(); }

    void Raise(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = m_subscribers;
        if (!snapshot)
            return;
        for (const Subscriber& subscriber : *snapshot)
        {
            if (!subscriber.IsGone())
                subscriber.Call(args...);
        }
    }

private:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscriber
    {
        const void* Receiver;
        MethodKey Method;
        ObjectId Lifetime;
        std::function<void(Args...)> Call;

        bool IsGone() const { return Lifetime != ObjectId{} && !Lifetime.IsAlive(); }
    };
    using List = std::vector<Subscriber>;

    template <typename Method>
    static MethodKey KeyOf(Method method)
    {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <typename Receiver>
    void Subscribe(const Receiver* receiver, MethodKey method, std::function<void(Args...)> call)
    {
        ObjectId lifetime;
        if constexpr (std::derived_from<Receiver, Object>)
            lifetime = static_cast<const Object*>(receiver)->InstanceId();
        Edit().push_back({receiver, method, lifetime, std::move(call)});
    }

    /// Copies the list first if a raise is walking it.
    List& Edit()
    {
        if (!m_subscribers)
            m_subscribers = std::make_shared<List>();
        else if (m_subscribers.use_count() > 1)
            m_subscribers = std::make_shared<List>(*m_subscribers);
        std::erase_if(*m_subscribers, [](const Subscriber& s) { return s.IsGone(); });
        return *m_subscribers;
    }

    std::shared_ptr<List> m_subscribers;
};

} // namespace Engine
