#pragma once

#include "engine/scene/SceneObject.h"

namespace Gallery
{

/// The environment at that path as the first episode that is set in it would dress it, with the exit open.
/// Throws AssetError when there is no such episode.
Engine::SceneObject& BuildDressedArena(std::string_view path, unsigned seed);

} // namespace Gallery
