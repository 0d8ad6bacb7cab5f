#pragma once

#include "engine/render/resources/Texture.h"

namespace Engine
{
class Camera;

struct FrameStatistics
{
    /// Of the renderers that passed culling.
    int WorldTriangles = 0;
    int ScreenTriangles = 0;
    int DrawCalls = 0;
    /// Spent on culling, sorting and gathering geometry, before the first draw call.
    double RecordingSeconds = 0.0;
};

} // namespace Engine

/// Drawing. Only these calls need a graphics device: the window's if there is one, else one without a display that
/// is opened on first use. They throw std::runtime_error when there is no OpenGL ES 3.
/// Each draws the scene as it stands, and advances nothing.
namespace Engine::Graphics
{

/// Draws every camera and screen layer at the screen's size, and waits until that is done.
void DrawFrame();
/// Draws the frame and stretches it over the window's back buffer.
void DrawFrameToWindow(Vector2Int windowSize);

/// Draws the frame and returns it, opaque.
std::shared_ptr<Texture> CaptureScreen();
/// The same as a PNG file; false when that cannot be written.
bool CaptureScreenshot(const std::filesystem::path& file);

/// Draws one camera, enabled or not, to its target texture; throws std::logic_error when it has none.
void Render(Camera& camera);
/// The texture's picture, after the enabled cameras that aim at it have drawn.
std::shared_ptr<Texture> ReadPixels(const RenderTexture& texture);

/// What drawing the frame takes. This one needs no device.
FrameStatistics MeasureFrame();
/// Of the frame that was last drawn or measured.
const FrameStatistics& LastFrame();

} // namespace Engine::Graphics
