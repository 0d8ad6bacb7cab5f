/*
 * Moves the shine band with a coroutine that waits out the delay, steps an eased position and then
 * hides the band. A new Play stops the sweep before it, so one coroutine at a time moves the band.
 */
#include "ui/animation/ShineSweepController.h"

#include "engine/canvas/graphics/ShineEffect.h"
#include "ui/animation/RealTime.h"

namespace View
{
namespace
{

constexpr float Hidden = -1.0f;

void PlaceBand(const SceneObject& object, float position)
{
    // The effect may go first when the object is destroyed.
    if (auto* shine = object.GetComponent<Engine::ShineEffect>())
        shine->SetPosition(position);
}

} // namespace

REGISTER_COMPONENT(ShineSweepController);

void ShineSweepController::Play(float duration, bool reverseDirection, float rangeMultiplier, float delay)
{
    Stop();
    m_sweepRoutine = StartRoutine(Sweep(duration, reverseDirection, rangeMultiplier, delay));
}

void ShineSweepController::Stop()
{
    StopRoutine(m_sweepRoutine);
    PlaceBand(Owner(), Hidden);
}

Routine ShineSweepController::Sweep(float duration, bool reverseDirection, float rangeMultiplier, float delay)
{
    // Capturing by reference is sound here: the parameters live in the coroutine's frame, which
    // outlasts the nested CountUp.
    const auto show = [&](float progress)
    {
        const float eased = Easing::OutCubic(reverseDirection ? 1.0f - progress : progress);
        // Maps 0, 0.5 and 1 to -1, 0 and 1; a multiplier of 1.5 widens that to -1.5 to 1.5.
        PlaceBand(Owner(), (2.0f * eased - 1.0f) * rangeMultiplier);
    };
    co_yield RealTime::Delay(delay);
    co_yield RealTime::CountUp(duration, show);
    PlaceBand(Owner(), Hidden);
}

} // namespace View
