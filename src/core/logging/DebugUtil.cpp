/*
 * Draws wireframe shapes, logs lap times and collects device details as text. Boxes and rectangles
 * are reduced to closed loops of four corners, and all the shapes end up as single lines in
 * DebugLines. Lap times go through the Binder's log, which must be published before a lap is
 * taken. The player id is read through a helper that copes with a missing application context, so
 * the device report and the clipboard copy work before a profile is loaded.
 */
#include "core/logging/DebugUtil.h"

#include "core/layers/IAppContext.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/runtime/Runtime.h"

namespace App::DebugUtil
{
namespace
{

using Engine::DebugLines;

struct GlobalStopwatch final : Engine::System
{
    /// Nothing until it is first started.
    std::optional<Stopwatch> Watch;
};

void DrawLoop(const std::array<Vector3, 4>& corners, const Color& color, float duration)
{
    // The modulo closes the loop: after corner 3 comes corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        DebugLines::Draw(corners[i], corners[(i + 1) % corners.size()], color, duration);
}

void DrawBox(const Bounds& box, const Engine::Matrix4& toWorld, const Color& color, float duration)
{
    // Both faces list their corners in the same order, so near[i] and far[i] differ only in the
    // box's own z. Two loops of four edges and four connecting lines make the twelve edges.
    // Corners are transformed one by one, so a rotated box is drawn rotated.
    const auto face = [&](float z)
    {
        const auto at = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, z, 1.0f)); };
        return std::array{at(box.Min.x, box.Min.y), at(box.Max.x, box.Min.y), at(box.Max.x, box.Max.y),
                          at(box.Min.x, box.Max.y)};
    };
    const auto near = face(box.Min.z);
    const auto far = face(box.Max.z);
    DrawLoop(near, color, duration);
    DrawLoop(far, color, duration);
    for (std::size_t i = 0; i < near.size(); ++i)
        DebugLines::Draw(near[i], far[i], color, duration);
}

std::string PlayerIdText()
{
    // Dereferencing an empty service throws, so the slot is tested first. A missing context and a
    // missing profile both end up as "n/a".
    const std::optional<Guid> id = Binder::AppContext ? Binder::AppContext->PlayerId() : std::nullopt;
    return id ? id->ToString() : "n/a";
}

} // namespace

std::int64_t Stopwatch::ElapsedMilliseconds() const
{
    // The steady clock isn't affected by changes to the system time. The cast truncates, so 1.9 ms
    // is reported as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - StartedAt).count();
}

Stopwatch StartStopwatch()
{
    return {};
}

void LapStopwatch(Stopwatch& watch, std::string_view message)
{
    Binder::Log->Debug(fmt::format("{}: {} ms", message, watch.ElapsedMilliseconds()));
    // Restarted after the message is written, so the time spent on logging isn't counted in the
    // next lap.
    watch = StartStopwatch();
}

void StartGlobalStopwatch()
{
    Engine::GetSystem<GlobalStopwatch>().Watch = StartStopwatch();
}

void LapGlobalStopwatch(std::string_view message)
{
    std::optional<Stopwatch>& watch = Engine::GetSystem<GlobalStopwatch>().Watch;
    // A lap without an earlier start creates the watch on the spot, so it reports about 0 ms and
    // serves as the start.
    LapStopwatch(watch ? *watch : watch.emplace(), message);
}

void DrawBounds(const Bounds& bounds, const Color& color, float duration)
{
    DrawBox(bounds, Engine::Matrix4(1.0f), color, duration);
}

void DrawBounds(const Bounds& bounds, const Color& color, Space space, const Transform& transform)
{
    // The transform matters only for Space::Self; otherwise the bounds are taken as world
    // coordinates.
    DrawBox(bounds, space == Space::Self ? transform.LocalToWorld() : Engine::Matrix4(1.0f), color, 0.0f);
}

void DrawRect(const Rect& rect, const Color& color)
{
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    DrawLoop({{{min.x, 0, min.y}, {max.x, 0, min.y}, {max.x, 0, max.y}, {min.x, 0, max.y}}}, color, 0.0f);
}

void DebugDrawCircleXz(const Vector3& worldPos, float radius, const Color& color, float granularityDeg, float duration)
{
    // A step of zero or less would never reach the end, so it draws nothing. A step of 90 gives
    // spokes at 0, 90, 180, 270 and 360 degrees, the last lying over the first.
    for (float angle = 0.0f; granularityDeg > 0.0f && angle <= 360.0f; angle += granularityDeg)
        DebugLines::Draw(worldPos, worldPos + Engine::AngleAxis(angle, Axis::Up) * Axis::Forward * radius, color,
                         duration);
}

void DrawEllipseScreenSpaceParametric(float cx, float cy, float a, float b, const Color& color,
                                      const Engine::Camera& cam, int granularity)
{
    const Vector3 center = cam.ScreenToWorldPoint({cx, cy, 0.0f});
    for (int degrees = 0; granularity > 0 && degrees <= 360; degrees += granularity)
    {
        const float t = static_cast<float>(degrees) * Engine::Deg2Rad;
        // The ellipse is laid out in pixels and each end point is converted to world space
        // separately. With cx = 100 and a = 50, the spoke at 0 degrees ends at x = 150.
        DebugLines::Draw(center, cam.ScreenToWorldPoint({cx + a * std::cos(t), cy + b * std::sin(t), 0.0f}), color);
    }
}

void DebugDrawSphere(const Vector3& center, float radius, const Color& color, int quality, float duration)
{
    // Quality is clamped, so 0 acts as 1 and 50 as 10. Quality 1 gives 4 rings and a step of 45
    // degrees; quality 10 gives 40 rings and 4.5 degrees. In both cases 2 * rings segments of one
    // step make a full turn.
    const int rings = 4 * std::clamp(quality, 1, 10);
    const float step = 180.0f / static_cast<float>(rings);
    // Start points are spread over half a turn from -90 degrees: -90, -45, 0 and 45 at quality 1.
    const auto startOf = [&](int ring, const Vector3& axis)
    { return Engine::AngleAxis(static_cast<float>(ring) * step - 90.0f, axis) * Axis::Forward * radius; };
    const auto drawRing = [&](Vector3 point, const Vector3& axis)
    {
        for (int segment = 0; segment < 2 * rings; ++segment)
        {
            // The exchange returns the old point and stores the rotated one, so each segment
            // begins where the last one ended.
            const Vector3 from = std::exchange(point, Engine::AngleAxis(step, axis) * point);
            DebugLines::Draw(center + from, center + point, color, duration);
        }
    };

    // Circles of latitude: the start is tilted up or down, then carried round the up axis. The
    // first start lies on that axis, so its ring shrinks to a point.
    for (int ring = 0; ring < rings; ++ring)
        drawRing(startOf(ring, Axis::Right), Axis::Up);
    // Circles through both poles: the start lies on the equator and the axis is horizontal, at
    // right angles to it. Half a turn of starts is enough, since each full circle also covers the
    // opposite side.
    for (int ring = 0; ring < rings; ++ring)
        drawRing(startOf(ring, Axis::Up), Engine::AngleAxis(90.0f, Axis::Up) * startOf(ring, Axis::Up));
}

void CopyToClipboard(const std::string& data)
{
    Engine::Runtime::Get().GetHost().SetClipboard(data);
}

void CopyDebugToClipboard()
{
    CopyToClipboard("");
}

void CopyPlayerIdToClipboard()
{
    CopyToClipboard(PlayerIdText());
}

std::string GetDeviceDebugData()
{
    const auto& device = Engine::GetSystem<Engine::DeviceInfo>();
    std::string report;
    const auto add = [&](std::string_view name, const auto& value)
    { report += fmt::format("{}: {}\n", name, ToText(value)); };
    add("PlayerId", PlayerIdText());
    add("OperatingSystem", device.OperatingSystem);
    add("DeviceModel", device.Model);
    add("DeviceName", device.Name);
    add("DeviceType", device.Type);
    add("DeviceUniqueIdentifier", device.UniqueIdentifier);
    add("GraphicsDeviceID", device.Graphics.Id);
    add("GraphicsDeviceName", device.Graphics.Name);
    add("GraphicsDeviceType", device.Graphics.Type);
    add("GraphicsDeviceVendor", device.Graphics.Vendor);
    add("GraphicsDeviceVersion", device.Graphics.Version);
    add("GraphicsMemorySize", device.Graphics.MemoryMegabytes);
    add("GraphicsMultiThreaded", device.Graphics.MultiThreaded);
    add("GraphicsShaderLevel", device.Graphics.ShaderLevel);
    add("MaxTextureSize", device.Graphics.MaxTextureSize);
    add("ProcessorCount", device.ProcessorCount);
    add("ProcessorType", device.ProcessorType);
    add("SupportedRenderTargetCount", device.Graphics.RenderTargetCount);
    add("SystemMemorySize", device.MemoryMegabytes);
    return report;
}

} // namespace App::DebugUtil
