/*
 * Converts between screen pixels and canvas rectangles by meeting a ray with the rectangle's
 * plane. The queries build on one another: the world point is turned into the rectangle's own
 * units, and the containment test checks that local point. Without a camera, world x and y are
 * taken as pixels.
 */
#include "engine/canvas/ScreenPoints.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

namespace Engine
{

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world)
{
    return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera)
{
    // Without a camera the ray starts at the pixel itself, at z 0, and keeps Ray's default
    // direction.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{.Origin = {screenPoint, 0.0f}};
    const Vector3 normal = rect.GetTransform().Forward();
    const float approach = Dot(ray.Direction, normal);
    // A ray that runs along the plane would divide by almost zero below.
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    return ray.PointAt(Dot(rect.GetTransform().Position() - ray.Origin, normal) / approach);
}

std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera)
{
    const std::optional<Vector3> world = ScreenPointToWorldPoint(rect, screenPoint, camera);
    return world ? std::optional<Vector2>(rect.GetTransform().InverseTransformPoint(*world)) : std::nullopt;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera)
{
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint, camera);
    const Vector3 scale = rect.GetTransform().WorldScale();
    // A zero scale on x or y flattens the rectangle, so it contains nothing, whatever local point
    // came out.
    return local && scale.x * scale.y != 0.0f && rect.LocalRect().Contains(*local);
}

Rect ScreenRectOf(const RectTransform& rect)
{
    const auto* canvas = rect.Owner().GetComponentInParent<Canvas>();
    // Inverted bounds let the first corner set both ends.
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Vector3& corner : rect.WorldCorners())
    {
        const Vector2 point = WorldToScreenPoint(canvas ? canvas->WorldCamera() : nullptr, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace Engine
