/*
 * Holds one global slot for each view service, so that code anywhere in the layer reaches a
 * service by name without being handed it. The slots are inline variables, so all source files
 * that include this header share the same ones. Most service types are only declared here, which
 * keeps their headers out of the includes; a file that calls into such a service includes its
 * header as well.
 */
#pragma once

#include "core/layers/Service.h"
#include "core/logging/Logger.h"
#include "engine/scene/Object.h"

namespace App
{
class IRandom;
template <typename T, typename V>
class ITypedObjectPool;
} // namespace App

namespace View
{
class CheatConsole;
class EffectSystem;
class EventBus;
class GameplayHud;
class GameplayView;
class IndicatorResources;
class InputSystem;
class MaterialResources;
class MenuContentResources;
class MenuSystem;
class PoolableParticleSystem;
class ResourceHud;
class ScreenTransitionEffect;
class SpriteResources;
class TransitionSystem;
class TutorialSystem;
class ViewContext;
// A scoped enum can be declared ahead of its values because its underlying type is int unless
// stated. The full definition must keep that type.
enum class EffectType;
} // namespace View

/// The view layer's services. Only the view context writes them.
namespace View::Binder
{

// Inside this namespace the slot hides the class of the same name, which is why the type is
// written with View:: in front.
inline Engine::Handle<View::ViewContext> ViewContext;
inline App::Service<View::SpriteResources> SpriteResources;
inline App::Service<App::Logger> Log;
inline App::Service<App::IRandom> EngineRandom;
inline App::Service<View::EventBus> EventBus;
inline Engine::Handle<View::InputSystem> InputSystem;
inline App::Service<View::MaterialResources> MaterialResources;
inline App::Service<View::IndicatorResources> IndicatorResources;
inline App::Service<App::ITypedObjectPool<PoolableParticleSystem, EffectType>> PersistentParticleEffectPool;
inline Engine::Handle<View::EffectSystem> EffectSystem;
inline Engine::Handle<View::MenuContentResources> MenuContentResources;
inline Engine::Handle<View::MenuSystem> MenuSystem;
inline Engine::Handle<View::TransitionSystem> TransitionSystem;
inline Engine::Handle<View::ScreenTransitionEffect> ScreenTransitionEffect;
inline Engine::Handle<View::GameplayView> GameplayView;
inline Engine::Handle<View::GameplayHud> GameplayHud;
inline Engine::Handle<View::ResourceHud> ResourceHud;
/// Only in the editor.
inline Engine::Handle<View::CheatConsole> CheatConsole;
inline Engine::Handle<View::TutorialSystem> TutorialSystem;

/// Empties all but EngineRandom and MenuContentResources, which the next boot replaces.
void Cleanup();

} // namespace View::Binder
