#pragma once

#include "core/layers/Service.h"
#include "core/logging/Logger.h"
#include "engine/scene/Object.h"

#include <functional>

namespace GameLogic
{
class CommandProcessor;
class EnvironmentResources;
class EventBus;
class GameLogicContext;
class GameState;
class GameplaySystem;
class ResourceSystem;
class RoomLayoutResources;
struct RoomRequest;
} // namespace GameLogic

/// The game-logic layer's services, for any layer to read. Each is empty until the boot has made it.
namespace GameLogic::Binder
{

inline Engine::Handle<GameLogic::GameLogicContext> GameLogicContext;
inline App::Service<App::Logger> Log;
inline Engine::Handle<GameLogic::EventBus> EventBus;
inline App::Service<GameLogic::RoomLayoutResources> RoomLayoutResources;
inline App::Service<GameLogic::EnvironmentResources> EnvironmentResources;
inline App::Service<GameLogic::GameState> GameState;
inline Engine::Handle<GameLogic::GameplaySystem> GameplaySystem;
inline App::Service<GameLogic::CommandProcessor> CommandProcessor;
inline Engine::Handle<GameLogic::ResourceSystem> ResourceSystem;

/// Installed by the view layer, for the round cheat: queues a start of that room within the current run.
inline std::function<void(const RoomRequest&)> RestartRoom;

} // namespace GameLogic::Binder
