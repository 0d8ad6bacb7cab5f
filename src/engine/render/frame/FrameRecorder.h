#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/frame/DrawList.h"
#include "engine/runtime/System.h"

namespace Engine
{

class Frustum;
class ScreenLayer;

/// Turns the scene into a Frame: culls, sorts and batches, without a graphics device.
/// Each recording replaces the one before.
class FrameRecorder final : public System
{
public:
    /// The screen's cameras, the overlays, and the cameras whose textures those show.
    const Frame& RecordScreen();
    const Frame& RecordCamera(Camera& camera);
    const Frame& RecordTexture(const RenderTexture& texture);

    /// Of the last screen that was recorded.
    const FrameStatistics& Statistics() const { return m_statistics; }

private:
    void Begin();
    void AddCamerasAimedAt(const RenderTexture* target);
    void AddCamerasOfShownTextures();
    void AddCamera(Camera& camera);
    void AddOverlays();

    RenderPass& BeginPass();
    void GatherRenderers(const Camera& camera, const Frustum& frustum);
    void GatherDebugLines(const Camera& camera);
    void Paint(ScreenLayer& layer);
    void Count();

    Frame m_frame;
    DrawList m_list{m_frame};
    std::vector<Camera*> m_cameras;
    std::vector<ScreenLayer*> m_layers;
    FrameStatistics m_statistics;

    std::shared_ptr<Material> m_uiMaterial = Material::Load("Materials/Ui");
    std::shared_ptr<Material> m_debugMaterial = Material::Load("Materials/DebugLine");
};

} // namespace Engine
