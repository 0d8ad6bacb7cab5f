#pragma once

#include "core/layers/Service.h"
#include "core/logging/Logger.h"
#include "engine/scene/Object.h"

namespace GameLogic
{
class CommandProcessor;
class EventBus;
class GameLogicContext;
class GameState;
class ResourceSystem;
} // namespace GameLogic

/// The game-logic layer's services, for any layer to read. Each is empty until the boot has made it.
namespace GameLogic::Binder
{

inline Engine::Handle<GameLogic::GameLogicContext> GameLogicContext;
inline App::Service<App::Logger> Log;
inline Engine::Handle<GameLogic::EventBus> EventBus;
inline App::Service<GameLogic::GameState> GameState;
inline App::Service<GameLogic::CommandProcessor> CommandProcessor;
inline Engine::Handle<GameLogic::ResourceSystem> ResourceSystem;

} // namespace GameLogic::Binder
