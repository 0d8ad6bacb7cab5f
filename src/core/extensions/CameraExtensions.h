/*
 * Switches one layer on or off for a camera by setting or clearing its bit in the culling mask,
 * leaving the other layers as they were.
 */
#pragma once

#include "engine/render/Camera.h"

namespace App::CameraExtensions
{

inline void SetCullingMaskLayerActive(Engine::Camera& camera, int layer, bool active)
{
    const Engine::LayerMask bit = Engine::LayerBit(layer);
    camera.SetCullingMask(active ? camera.CullingMask() | bit : camera.CullingMask() & ~bit);
}

} // namespace App::CameraExtensions
