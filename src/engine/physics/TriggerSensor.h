#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// Told at each fixed step about the movers in a trigger.
class ITriggerListener
{
public:
    virtual void OnTriggerEnter(Collider&) {}
    /// In each later step.
    virtual void OnTriggerStay(Collider&) {}
    /// Not for a collider that was destroyed.
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~ITriggerListener() = default;
};

/// Watches the enabled triggers of its object for the listeners on that object. Triggers without one cost nothing.
class TriggerSensor final : public Component
{
private:
    void FixedUpdate() override;
    void OnDisable() override { m_inside.clear(); }

    void FindMoversInside();
    void Tell(void (ITriggerListener::*notice)(Collider&), const Handle<Collider>& mover) const;

    std::vector<Handle<Collider>> m_inside;
    std::vector<Handle<Collider>> m_insideBefore;
};

} // namespace Engine
