#pragma once

#include "core/Prelude.h"

#include <functional>

/// The clocks of interface animation. All run on real time, so a paused game does not stop them.
namespace View::RealTime
{

/// Gets a progress from 0 to 1.
using Step = std::function<void(float)>;

/// In [0, 1]. Something that takes no time is over.
constexpr float Progress(float elapsed, float duration)
{
    return duration > 0.0f ? Engine::Clamp01(elapsed / duration) : 1.0f;
}

// Both call `step` once a frame, first at once and with 0, and end a frame after the last call. Neither promises a
// call with 1: the caller sets the exact end.

/// Steps while time is left, so never for a duration of 0.
Routine CountDown(float duration, Step step);
/// Steps until the duration has been passed, so once for a duration of 0.
Routine CountUp(float duration, Step step);

/// Unlike WaitRealSeconds, takes no frame for a delay of 0.
Routine Delay(float seconds);

/// A sine between 0 and 1; the frequency is in radians a second.
inline float Wave(float frequency, float offset)
{
    return (std::sin(Engine::Time::UnscaledNow() * frequency + offset) + 1.0f) * 0.5f;
}

} // namespace View::RealTime
