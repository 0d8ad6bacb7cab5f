/*
 * Turns an object about its own z axis by a small step each LateUpdate, adding to whatever
 * rotation it has.
 */
#include "ui/looping/RotateMenuTransformAnimation.h"

#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(RotateMenuTransformAnimation);

void RotateMenuTransformAnimation::Describe(Fields& fields)
{
    fields("AngularVelocity", AngularVelocity);
}

void RotateMenuTransformAnimation::LateUpdate()
{
    const Quaternion turn = Engine::Euler(0.0f, 0.0f, AngularVelocity * Engine::Time::UnscaledDelta());
    // Normalizing keeps rounding errors from building up over many small turns.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

} // namespace View
