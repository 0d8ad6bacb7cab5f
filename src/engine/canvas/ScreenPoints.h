#pragma once

#include "engine/canvas/RectTransform.h"

// Between screen pixels and the rectangles of a canvas. `camera` is the canvas's: null for an overlay.
namespace Engine
{

class Camera;

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);

/// The point of the rectangle's plane under the screen point, inside its edges or not. Empty for a plane seen edge-on.
std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

/// The same, measured from the rectangle's pivot in its own units.
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

/// The upright box round the rectangle on the screen, seen through the camera of its own canvas.
Rect ScreenRectOf(const RectTransform& rect);

} // namespace Engine
