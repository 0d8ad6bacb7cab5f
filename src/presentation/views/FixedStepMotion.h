#pragma once

#include "core/Prelude.h"

// For the views of things that move only once a fixed step, and have a Position, a NextPosition and a Forward.
namespace View::FixedStepMotion
{

inline void Face(Transform& view, const Vector3& forward)
{
    if (!IsZero(forward))
        view.SetRotation(Engine::LookRotation(forward));
}

template <typename Subject>
void Snap(Transform& view, const Subject& subject)
{
    view.SetPosition(subject.Position);
    Face(view, subject.Forward);
}

/// Places the view as far along the step's way as this frame is into the step.
template <typename Subject>
void Glide(Transform& view, const Subject& subject)
{
    constexpr float TurnRate = 30.0f;
    view.SetPosition(Engine::Lerp(subject.Position, subject.NextPosition, Engine::Time::FixedStepFraction()));
    Face(view, Engine::Lerp(view.Forward(), subject.Forward, Engine::Time::Delta() * TurnRate));
}

} // namespace View::FixedStepMotion
