/*
 * Turns an object a little each LateUpdate on game time, starting either from its current world
 * rotation or from the one stored last time.
 */
#include "ui/looping/RotateTransformAnimation.h"

#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(RotateTransformAnimation);

void RotateTransformAnimation::Describe(Fields& fields)
{
    fields("AngularVelocity", AngularVelocity);
    fields("IndependentRotation", IndependentRotation);
}

void RotateTransformAnimation::LateUpdate()
{
    const Quaternion from = IndependentRotation ? m_rotation : GetTransform().Rotation();
    // The turn stands on the left, so it is about the world's axes and not the object's.
    m_rotation = glm::normalize(Engine::Euler(AngularVelocity * Engine::Time::Delta()) * from);
    GetTransform().SetRotation(m_rotation);
}

} // namespace View
