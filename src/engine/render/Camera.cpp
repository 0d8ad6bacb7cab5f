/*
 * Turns a camera's stored settings and its object's transform into matrices, rays and conversions
 * between world, viewport and screen points. HalfExtentAt is the shared measure: the orthographic
 * matrix and both viewport conversions use it, and the screen conversions only scale by PixelSize
 * on top of those. While a camera is enabled it stands in the list that Drawables keeps, which All
 * exposes.
 */
#include "engine/render/Camera.h"

#include "engine/render/frame/Drawables.h"
#include "engine/runtime/Screen.h"

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine
{

REGISTER_COMPONENT(Camera);

template <>
struct FieldCodec<Camera::NamedLayers>
{
    static void Read(Camera::NamedLayers& value, const DataNode& node, const ReadContext&)
    {
        // The mask starts out as all layers, so it is emptied before the names are gathered; an
        // empty list therefore leaves no layer to draw.
        value.Bits = 0;
        for (const DataNode& name : node.Items())
        {
            const int layer = NameToLayer(name.AsString());
            if (layer < 0)
                name.Fail(fmt::format("there is no layer \"{}\" in Settings/Layers.json", name.AsString()));
            value.Bits |= LayerBit(layer);
        }
    }
};

std::span<Camera* const> Camera::All()
{
    return GetSystem<Drawables>().Cameras;
}

void Camera::Describe(Fields& fields)
{
    fields("Orthographic", m_orthographic);
    fields("FieldOfView", m_fieldOfView);
    fields("OrthographicSize", m_orthographicSize);
    fields("Near", m_near);
    fields("Far", m_far);
    fields("Depth", m_depth);
    fields("Layers", m_cullingMask);
    fields("ClearsColor", m_clearsColor);
    fields("Background", m_background);
    fields("ShaderValues", m_values);
}

void Camera::OnEnable()
{
    GetSystem<Drawables>().Cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(GetSystem<Drawables>().Cameras, this);
}

void Camera::SetClipRange(float near, float far)
{
    m_near = near;
    m_far = far;
}

Vector2Int Camera::PixelSize() const
{
    return m_target ? m_target->Size() : Screen::Size();
}

float Camera::Aspect() const
{
    // Held as floats, because whole numbers would divide 1920 by 1080 to 1 instead of 1.78.
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::WorldToView() const
{
    const Quaternion turnBack = Inverse(GetTransform().Rotation());
    return ComposeMatrix(turnBack * -GetTransform().Position(), turnBack, Vector3(1.0f));
}

Matrix4 Camera::ViewToClip() const
{
    if (!m_orthographic)
        return glm::perspectiveLH_NO(m_fieldOfView * Deg2Rad, Aspect(), m_near, m_far);
    const Vector2 half = HalfExtentAt(0.0f);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
}

Vector2 Camera::HalfExtentAt(float distance) const
{
    // At 60 degrees and distance 10 the half height is 10 * tan(30 degrees), about 5.77. A
    // negative distance gives negative extents.
    const float halfHeight = m_orthographic ? m_orthographicSize : distance * std::tan(m_fieldOfView * Deg2Rad * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Vector3 seen = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    const Vector2 half = HalfExtentAt(seen.z);
    // Behind a perspective camera both z and the extents are negative, which mirrors the point
    // through the centre. In the camera's own plane the extents are zero, so the point is put at
    // the centre instead of being divided by zero.
    const Vector2 fromCenter = half.y == 0.0f ? Vector2() : Vector2(seen) / half;
    return {fromCenter * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    const Vector3 seen((Vector2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().TransformDirection(seen);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1.0f);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1.0f));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Vector3 origin = ScreenToWorldPoint({screen, m_near});
    return {origin, Normalized(ScreenToWorldPoint({screen, m_far}) - origin)};
}

} // namespace Engine
