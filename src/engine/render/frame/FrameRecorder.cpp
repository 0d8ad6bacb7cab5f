#include "engine/render/frame/FrameRecorder.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/frame/Drawables.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <chrono>

namespace Engine
{
namespace
{

/// A stable sort for short lists; the standard one allocates.
template <typename T, typename Key>
void CopySorted(const std::vector<T*>& from, std::vector<T*>& to, Key key)
{
    to.clear();
    for (T* item : from)
        to.insert(std::ranges::upper_bound(to, std::invoke(key, item), {}, key), item);
}

Viewpoint ViewpointOf(const Camera& camera)
{
    const Transform& eye = camera.GetTransform();
    return {eye.Position(), eye.Right(), eye.Up(), eye.Forward(), camera.IsOrthographic()};
}

/// How far a step of one pixel to the side takes a point of the world.
float PixelWidthAt(const Vector3& point, const Camera& camera)
{
    return Distance(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point) + Axis::Right), point);
}

} // namespace

const Frame& FrameRecorder::RecordScreen()
{
    const auto start = std::chrono::steady_clock::now();
    Begin();
    AddCamerasAimedAt(nullptr);
    AddOverlays();
    AddCamerasOfShownTextures();
    Count();
    m_statistics.RecordingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m_frame;
}

const Frame& FrameRecorder::RecordCamera(Camera& camera)
{
    Begin();
    AddCamera(camera);
    return m_frame;
}

const Frame& FrameRecorder::RecordTexture(const RenderTexture& texture)
{
    Begin();
    AddCamerasAimedAt(&texture);
    return m_frame;
}

void FrameRecorder::Begin()
{
    m_frame.Clear();
    const Drawables& drawables = GetSystem<Drawables>();
    CopySorted(drawables.Cameras, m_cameras, &Camera::Depth);
    CopySorted(drawables.ScreenLayers, m_layers, &ScreenLayer::PaintOrder);
}

void FrameRecorder::AddCamerasAimedAt(const RenderTexture* target)
{
    for (Camera* camera : m_cameras)
    {
        if (camera->TargetTexture().get() == target)
            AddCamera(*camera);
    }
}

void FrameRecorder::AddCamerasOfShownTextures()
{
    for (Camera* camera : m_cameras)
    {
        const Texture* target = camera->TargetTexture().get();
        if (target && std::ranges::find(m_frame.Commands, target, &DrawCommand::Image) != m_frame.Commands.end())
            AddCamera(*camera);
    }
}

RenderPass& FrameRecorder::BeginPass()
{
    RenderPass& pass = m_frame.BeginPass();
    pass.Values = Shader::Globals();
    pass.Values.SetFloat("_Time", Time::UnscaledNow());
    return pass;
}

void FrameRecorder::AddCamera(Camera& camera)
{
    Guarded([&] { camera.PreCull.Raise(); });

    RenderPass& pass = BeginPass();
    pass.Target = camera.TargetTexture().get();
    if (camera.ClearsColor())
        pass.Background = camera.BackgroundColor();
    pass.View = ViewpointOf(camera);
    pass.WorldToClip = camera.ViewToClip() * camera.WorldToView();
    pass.Values.SetAll(camera.Values());

    m_list.Begin(pass.View);
    GatherRenderers(camera, Frustum(pass.WorldToClip));
    if (Runtime::Get().IsEditor() && !camera.IsOrthographic())
        GatherDebugLines(camera);
    m_list.Sort();

    for (ScreenLayer* layer : m_layers)
    {
        if (layer->PaintedBy() != &camera)
            continue;
        m_list.EmitUpTo(layer->PaintOrder());
        Paint(*layer);
    }
    m_list.EmitUpTo(std::nullopt);
}

void FrameRecorder::AddOverlays()
{
    BeginPass();
    for (ScreenLayer* layer : m_layers)
    {
        if (!layer->PaintedBy())
            Paint(*layer);
    }
}

void FrameRecorder::GatherRenderers(const Camera& camera, const Frustum& frustum)
{
    for (Renderer* renderer : GetSystem<Drawables>().Renderers())
    {
        if ((camera.CullingMask() & LayerBit(renderer->Owner().Layer())) == 0)
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Intersects(bounds))
            continue;
        m_list.SetPlace(renderer->GetSortKey(), bounds);
        Guarded([&] { renderer->Draw(m_list); });
    }
}

void FrameRecorder::GatherDebugLines(const Camera& camera)
{
    m_list.SetPlace({.Order = std::numeric_limits<int>::max()}, {});
    for (const DebugLines::Line& line : GetSystem<DebugLines>().Lines())
    {
        const Vector3 across = Normalized(Cross(line.To - line.From, m_list.View().TowardCamera(line.From)));
        auto vertex = m_list.AddRibbon(2, *m_debugMaterial).begin();
        for (const Vector3& end : {line.From, line.To})
        {
            const Vector3 halfWidth = across * PixelWidthAt(end, camera) * 0.75f;
            *vertex++ = {.Position = end - halfWidth, .Tint = Color32::From(line.Tint)};
            *vertex++ = {.Position = end + halfWidth, .Tint = Color32::From(line.Tint)};
        }
    }
}

void FrameRecorder::Paint(ScreenLayer& layer)
{
    Painter painter(m_frame, *m_uiMaterial);
    Guarded([&] { layer.Paint(painter); });
}

void FrameRecorder::Count()
{
    m_statistics = {.DrawCalls = static_cast<int>(m_frame.Commands.size())};
    for (const DrawCommand& command : m_frame.Commands)
    {
        int& triangles = command.OnScreen ? m_statistics.ScreenTriangles : m_statistics.WorldTriangles;
        triangles += static_cast<int>(command.IndexCount / 3);
    }
}

} // namespace Engine
