/*
 * Joins the two halves of drawing: the FrameRecorder gathers what the scene wants drawn, and the
 * GlDevice then draws that record. The whole-screen calls share SubmitScreen and differ in what
 * they do with the finished picture: wait, stretch it or read it back.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/frame/FrameRecorder.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/runtime/Screen.h"

namespace Engine::Graphics
{
namespace
{

GlDevice& Device()
{
    return GetSystem<GlDevice>();
}

FrameRecorder& Recorder()
{
    return GetSystem<FrameRecorder>();
}

void SubmitScreen()
{
    Device().DrawScreen(Recorder().RecordScreen(), Screen::Size());
}

} // namespace

void DrawFrame()
{
    SubmitScreen();
    Device().Finish();
}

void DrawFrameToWindow(Vector2Int windowSize)
{
    SubmitScreen();
    Device().StretchScreenOverWindow(windowSize);
}

std::shared_ptr<Texture> CaptureScreen()
{
    SubmitScreen();
    return Device().ReadScreen();
}

bool CaptureScreenshot(const std::filesystem::path& file)
{
    return CaptureScreen()->SavePng(file);
}

void Render(Camera& camera)
{
    if (!camera.TargetTexture())
        throw std::logic_error("Only a camera with a target texture can be drawn by itself.");
    Device().DrawTextures(Recorder().RecordCamera(camera));
}

std::shared_ptr<Texture> ReadPixels(const RenderTexture& texture)
{
    // The cameras that aim at the texture are drawn first, or the read would return whatever it
    // held before.
    Device().DrawTextures(Recorder().RecordTexture(texture));
    return Device().Read(texture);
}

FrameStatistics MeasureFrame()
{
    // Recording alone fills the statistics, so the device is never asked for here.
    Recorder().RecordScreen();
    return LastFrame();
}

const FrameStatistics& LastFrame()
{
    return Recorder().Statistics();
}

} // namespace Engine::Graphics
