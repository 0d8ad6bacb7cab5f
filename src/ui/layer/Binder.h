#pragma once

#include "core/layers/Service.h"
#include "core/logging/Logger.h"
#include "engine/scene/Object.h"

namespace App
{
class IRandom;
}

namespace View
{
class ViewContext;
}

/// The view layer's services. Only the view context writes them.
namespace View::Binder
{

inline Engine::Handle<View::ViewContext> ViewContext;
inline App::Service<App::Logger> Log;
/// Kept through a hard reset.
inline App::Service<App::IRandom> EngineRandom;

} // namespace View::Binder
