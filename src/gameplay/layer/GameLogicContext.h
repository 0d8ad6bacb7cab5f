#pragma once

#include "core/layers/Context.h"
#include "core/layers/IRoutineExecutor.h"

namespace GameLogic
{

/// The layer of the simulation and the profile. It saves the profile whenever the game may be about to go away:
/// on a pause, a loss of focus and a quit.
class GameLogicContext final : public App::Context, public App::IRoutineExecutor
{
public:
    static constexpr std::string_view FullName = "GameLogic.GameLogicContext";

    void PreInitialize() override;
    Routine Initialize() override { return {}; }
    void PostInitialize() override;
    void Cleanup() override;

    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void StopAllRoutines() override { Component::StopAllRoutines(); }

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

} // namespace GameLogic
