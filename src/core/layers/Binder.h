#pragma once

#include "core/layers/Service.h"
#include "core/logging/Logger.h"
#include "engine/scene/Object.h"

namespace Engine
{
class AnalyticsService;
class AttributionService;
class Transform;
} // namespace Engine

namespace Config
{
class StaticConfiguration;
}

namespace App
{
class AdsSystem;
class EventBus;
class GameTime;
class IAppContext;
class IRandom;
class RuntimeTweakables;
} // namespace App

/// The application layer's services, for any layer to read. Each is empty until the boot has made it.
namespace App::Binder
{

inline Service<IAppContext> AppContext;
inline Service<Logger> Log;
inline Service<App::EventBus> EventBus;
/// Pools park their objects here; it survives scene loads.
inline Engine::Handle<Engine::Transform> PersistentObjectRootTm;
inline Engine::Handle<Engine::Transform> DynamicObjectRootTm;
inline Service<GameTime> Time;
inline Service<Config::StaticConfiguration> StaticConfig;
inline Engine::Handle<App::RuntimeTweakables> RuntimeTweakables;
inline Engine::Handle<App::AdsSystem> AdsSystem;
inline Engine::Handle<Engine::AnalyticsService> Analytics;
inline Service<IRandom> EngineRandom;
inline Engine::Handle<Engine::AttributionService> Attribution;

void Cleanup();

} // namespace App::Binder
