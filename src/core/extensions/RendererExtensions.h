#pragma once

#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"

namespace App::RendererExtensions
{

/// By the bounds alone: layers, and whether either is enabled, play no part.
inline bool IsVisibleFrom(const Engine::Renderer& renderer, const Engine::Camera& camera)
{
    return camera.GetFrustum().Intersects(renderer.WorldBounds());
}

} // namespace App::RendererExtensions
