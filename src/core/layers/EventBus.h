#pragma once

#include "core/Prelude.h"

namespace App
{

namespace Events
{
using AdAvailabilityChanged = Event<bool /*available*/>;
}

/// The application layer's events. As on every layer's bus, `On<Event>` takes the subscribers and `<Event>()` calls
/// them at once, in order.
class EventBus
{
public:
    Events::AdAvailabilityChanged OnAdAvailabilityChanged;

    void AdAvailabilityChanged(bool available) const { OnAdAvailabilityChanged.Raise(available); }
};

} // namespace App
