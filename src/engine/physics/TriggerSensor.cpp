/*
 * Turns the capsules found in an object's triggers into enter, stay and exit notices. Each fixed
 * step keeps the last list, collects a new one and compares the two, telling exits before enters
 * and stays.
 */
#include "engine/physics/TriggerSensor.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine
{
namespace
{

bool Holds(const std::vector<Handle<Collider>>& colliders, const Handle<Collider>& collider)
{
    return std::ranges::find(colliders, collider) != colliders.end();
}

} // namespace

REGISTER_COMPONENT(TriggerSensor);

void TriggerSensor::FixedUpdate()
{
    // Must come before the search, which clears m_inside. After OnDisable has emptied that list,
    // movers still in the trigger count as entering again.
    m_insideBefore.swap(m_inside);
    FindMoversInside();

    for (const Handle<Collider>& mover : m_insideBefore)
    {
        if (!Holds(m_inside, mover))
            Tell(&ITriggerListener::OnTriggerExit, mover);
    }
    // By index: a listener may disable this sensor, which empties the list.
    for (std::size_t i = 0; i < m_inside.size(); ++i)
    {
        // A copy, since a reference into m_inside would dangle once a listener empties it.
        const Handle<Collider> mover = m_inside[i];
        Tell(Holds(m_insideBefore, mover) ? &ITriggerListener::OnTriggerStay : &ITriggerListener::OnTriggerEnter,
             mover);
    }
}

void TriggerSensor::FindMoversInside()
{
    m_inside.clear();
    Owner().ForEachComponent<Collider>(
        [this](const Collider& trigger)
        {
            if (!trigger.IsTrigger() || !trigger.IsEnabled())
                return;
            for (Collider* mover :
                 Physics().CapsulesTouching(trigger.WorldShape(), Physics().LayersBlocking(Owner().Layer())))
            {
                // A mover in two overlapping triggers is listed once, so passing from one to the
                // other is a stay.
                if (!Holds(m_inside, mover))
                    m_inside.emplace_back(mover);
            }
        });
}

void TriggerSensor::Tell(void (ITriggerListener::*notice)(Collider&), const Handle<Collider>& mover) const
{
    Owner().ForEachComponent<ITriggerListener>(
        [&](ITriggerListener& listener)
        {
            // Asked again for each listener, as the one before may have destroyed the mover.
            if (mover)
                (listener.*notice)(*mover);
        });
}

} // namespace Engine
