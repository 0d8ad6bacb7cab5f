#pragma once

#include "core/Prelude.h"

namespace GameLogic
{

/// The simulation's clock: each fixed step it advances the room with the input that was written last.
/// Nothing else advances the simulation.
class GameplaySystem final : public Component
{
public:
    static constexpr std::string_view FullName = "GameLogic.GameplaySystem";

    /// In world space, on the ground plane, and no longer than 1.
    Vector3 PlayerInputMoveVector;
    /// For the skill buttons; the step never reads it.
    Vector3 PlayerInputSkillVector;
    bool PlayerInputAimButtonPressed = false;
    bool IsPaused = false;

    // Both go on while paused.
    std::int64_t FixedFrameCount = 0;
    float LastFixedTime = 0.0f;

private:
    void FixedUpdate() override;
};

} // namespace GameLogic
