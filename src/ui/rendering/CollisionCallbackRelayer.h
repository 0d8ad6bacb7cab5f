/*
 * Forwards trigger events to another object's listeners. Awake makes sure that the object has a
 * sensor, and the three callbacks each hand their own method to Relay, which calls it on the
 * recipient's listeners.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/physics/TriggerSensor.h"

namespace View
{

/// Passes what happens in its object's triggers on to the listeners of another object.
class CollisionCallbackRelayer final : public Component, public Engine::ITriggerListener
{
public:
    // May be left empty, and then nothing is passed on.
    Handle<SceneObject> Recipient;

    void OnTriggerEnter(Engine::Collider& other) override { Relay(&ITriggerListener::OnTriggerEnter, other); }
    void OnTriggerStay(Engine::Collider& other) override { Relay(&ITriggerListener::OnTriggerStay, other); }
    void OnTriggerExit(Engine::Collider& other) override { Relay(&ITriggerListener::OnTriggerExit, other); }

    void Describe(Fields& fields) override;

private:
    void Awake() override { Owner().GetOrAddComponent<Engine::TriggerSensor>(); }
    // The method pointer still dispatches virtually, so each listener's own override runs.
    void Relay(void (ITriggerListener::*notice)(Engine::Collider&), Engine::Collider& other) const;
};

} // namespace View
