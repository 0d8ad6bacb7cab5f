#pragma once

#include "core/layers/Service.h"
#include "core/logging/Logger.h"
#include "engine/scene/Object.h"

namespace Network
{

class NetworkContext;

/// The game is played offline, so there are no events yet.
class EventBus
{
};

namespace Binder
{
inline Engine::Handle<Network::NetworkContext> NetworkContext;
inline App::Service<App::Logger> Log;
inline App::Service<Network::EventBus> EventBus;
} // namespace Binder

} // namespace Network
