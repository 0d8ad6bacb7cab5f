#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace Engine
{

/// Turns the desktop's keyboard, mouse, touch and gamepad events into Input's, and opens gamepads as they come.
/// It needs an open window.
class InputDevices
{
public:
    InputDevices();

    /// The size is in the units of the window's pointer events.
    void Translate(const SDL_Event& event, Vector2Int windowSize);

private:
    void TranslateFinger(const SDL_TouchFingerEvent& event);

    /// The system's numbers for the fingers that are down. A finger's place here is its id in the game.
    std::vector<std::optional<std::int64_t>> m_fingers;
};

} // namespace Engine
