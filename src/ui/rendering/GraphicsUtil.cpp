/*
 * Moves pictures from a camera, a render texture or the screen into a texture, and writes textures
 * out as PNG files. The camera and render texture routes meet in RenderTextureToTexture2d, which
 * reads the pixels back.
 */
#include "ui/rendering/GraphicsUtil.h"

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"

namespace View::GraphicsUtil
{

bool SaveRenderTextureAsPng(const Engine::RenderTexture& rt, std::string_view fileName)
{
    return SaveTextureAsPng(*RenderTextureToTexture2d(rt), fileName);
}

bool SaveTextureAsPng(const Engine::Texture& tex2d, std::string_view fileName)
{
    return tex2d.SavePng(Engine::Assets::Folder() / ".." / fileName);
}

std::shared_ptr<Engine::Texture> RenderCameraToTexture2d(Engine::Camera& cam)
{
    return RenderTextureToTexture2d(*RenderCameraToRenderTexture(cam));
}

std::shared_ptr<Engine::RenderTexture> RenderCameraToRenderTexture(Engine::Camera& cam)
{
    auto picture = std::make_shared<Engine::RenderTexture>(cam.PixelSize());
    // The camera's own target is held here while the picture takes its place for one render.
    // Setting it back last leaves the camera drawing where it drew before.
    const std::shared_ptr<Engine::RenderTexture> ownTarget = cam.TargetTexture();
    cam.SetTargetTexture(picture);
    Engine::Graphics::Render(cam);
    cam.SetTargetTexture(ownTarget);
    return picture;
}

std::shared_ptr<Engine::Texture> RenderScreenToTexture2d()
{
    return Engine::Graphics::CaptureScreen();
}

std::shared_ptr<Engine::Texture> RenderTextureToTexture2d(const Engine::RenderTexture& rt)
{
    return Engine::Graphics::ReadPixels(rt);
}

} // namespace View::GraphicsUtil
