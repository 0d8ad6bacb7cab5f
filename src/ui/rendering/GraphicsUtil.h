#pragma once

#include "engine/render/Camera.h"

/// Screenshots for developers. All but SaveTextureAsPng need a graphics device.
namespace View::GraphicsUtil
{

// The file lands beside the asset folder. False when it cannot be written.
bool SaveRenderTextureAsPng(const Engine::RenderTexture& rt, std::string_view fileName);
bool SaveTextureAsPng(const Engine::Texture& tex2d, std::string_view fileName);

// At the camera's pixel size. The camera keeps its own target.
std::shared_ptr<Engine::Texture> RenderCameraToTexture2d(Engine::Camera& cam);
std::shared_ptr<Engine::RenderTexture> RenderCameraToRenderTexture(Engine::Camera& cam);

std::shared_ptr<Engine::Texture> RenderScreenToTexture2d();
std::shared_ptr<Engine::Texture> RenderTextureToTexture2d(const Engine::RenderTexture& rt);

} // namespace View::GraphicsUtil
