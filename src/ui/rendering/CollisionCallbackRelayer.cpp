#include "ui/rendering/CollisionCallbackRelayer.h"

#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(CollisionCallbackRelayer);

void CollisionCallbackRelayer::Describe(Fields& fields)
{
    fields("Recipient", Recipient);
}

void CollisionCallbackRelayer::Relay(void (ITriggerListener::*notice)(Engine::Collider&), Engine::Collider& other) const
{
    // Its own object has been told already, and would relay for ever.
    if (Recipient && Recipient != &Owner())
        Recipient->ForEachComponent<ITriggerListener>([&](ITriggerListener& listener) { (listener.*notice)(other); });
}

} // namespace View
