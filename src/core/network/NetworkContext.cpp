/*
 * Fills the network layer's shared Binder entries before initialization and empties them on
 * cleanup; in between, initialization only waits for the next frame.
 */
#include "core/network/NetworkContext.h"

#include "core/network/Binder.h"

namespace Network
{

void NetworkContext::PreInitialize()
{
    Binder::NetworkContext = this;
    Binder::Log.Emplace(App::LogChannel::Network);
    Binder::EventBus.Emplace();
}

Routine NetworkContext::Initialize()
{
    co_yield NextFrame{};
}

void NetworkContext::Cleanup()
{
    Binder::NetworkContext = nullptr;
    Binder::Log.Reset();
    Binder::EventBus.Reset();
}

} // namespace Network
